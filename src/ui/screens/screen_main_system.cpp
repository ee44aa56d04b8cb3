/*
 * Runs the home screen from loading to unloading and turns its clicks into events for the rest of
 * the game. Load creates the screen and init wires and shows it; destroy takes it down, and the
 * destructor does so if destroy has not. Menu clicks become screen events sent through
 * PushScreenEvent, while a tap on the start area goes through StartRun, which pushes a state
 * change and reports the game start to analytics. _isStartRunTapped links the two paths: once a
 * run is requested, it blocks a second start until destroy clears it.
 */
#include "ui/screens/screen_main_system.hpp"

#include <string>
#include <utility>
#include <vector>

#include "bootstrap/model/state_change_event.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "meta/model/player_profile.hpp"
#include "platform/base/errors.hpp"
#include "services/model/analytics_post_event_helper.hpp"
#include "ui/framework/screen_registration.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/model/events/ladder_context.hpp"
#include "ui/model/events/screen_dasher_selection_context.hpp"
#include "ui/model/events/ui_screen_shown_event.hpp"

namespace zarn::tubeway2 {

using Screens = common::DataTags::Screens;

// The collections are taken over by value because the screen keeps pointers to these members; they
// must stay in place while it is loaded.
ScreenMainSystem::ScreenMainSystem(const UIViewHandle& view, const UIReferencesConfig* screens,
                                   const CharactersDataConfig* characters, Gamedata::DasherCollection dasherUpgrade,
                                   Gamedata::LadderCollection ladderCollection)
    : _view(UIViews::Get(view)),
      _screens(screens),
      _characters(characters),
      _dasherUpgrade(std::move(dasherUpgrade)),
      _ladderCollection(std::move(ladderCollection)) {}

// The exception is thrown inside the coroutine, so it reaches whoever awaits the task. On success
// the screen is held by a handle, and the other methods check it before use.
plat::async::Task<> ScreenMainSystem::Load(plat::ecs::Systems&) {
    if (!_screens) throw plat::InvalidOperationException("The game references hold no UIReferencesConfig");
    ScreenMain* screen = co_await _view.Load(_screens->MainScreen);
    _screen = plat::Handle<ScreenMain>(screen);
}

void ScreenMainSystem::init(plat::ecs::Systems&) {
    ScreenMain* screen = _screen.try_get();
    if (!screen) return;
    SharedData& shared = *_shared;
    // Has to come before SetActive(true): enabling the screen subscribes it to the profile, and
    // that is skipped while it has no shared record.
    screen->Init(shared.TimelineEvents, _dasherUpgrade, _ladderCollection, shared, _characters);
    // The intro into a run hides it by its tag.
    UIScreenRegistration::RegisterScreen(*_uiFilter, *_uiPool, Screens::Main, *screen);
    screen->SetActive(true);
    shared.Events.Push(UIScreenShownEvent{Screens::Main});
    // The listeners capture this system, so UnloadScreen must remove them before the system goes.
    screen->onScoreLadderClick().add_listener([this] { ScoreLadderListener(); });
    screen->onDasherDetailsClick().add_listener([this] { OpenDasherCollection(); });
    screen->onShopClicked().add_listener([this] { OpenShop(); });
    screen->onSettingsMenuClick().add_listener([this] { OpenSettingsMenu(); });
    screen->onTapToStartTouched().add_listener([this] { StartRun(); });
    // Writes the balances and the high score now; the screen's own start does the full refresh
    // with portrait and markers.
    if (shared.Profile) screen->UpdateFromProfile(*shared.Profile);
}

// After destroy the handle is already reset and nothing is left to do here.
ScreenMainSystem::~ScreenMainSystem() {
    if (ScreenMain* screen = _screen.try_get()) {
        // Its object goes at the end of the frame; inactive now, it no longer follows the profile.
        screen->SetActive(false);
        UnloadScreen();
    }
}

// The tag is removed first, so that nobody finds the screen by it once it is unloaded. Clearing
// the flag lets a tap start a run again after a later init.
void ScreenMainSystem::destroy(plat::ecs::Systems&) {
    if (_screen.is_set()) UIScreenRegistration::DeregisterScreen(_uiPool->world(), Screens::Main);
    UnloadScreen();
    _isStartRunTapped = false;
}

// The listeners go before the unload because the object lasts until the end of the frame, and a
// click in that time would still call into this system. Resetting the handle makes a second call
// do nothing.
void ScreenMainSystem::UnloadScreen() {
    if (ScreenMain* screen = _screen.try_get()) {
        screen->onScoreLadderClick().remove_all_listeners();
        screen->onDasherDetailsClick().remove_all_listeners();
        screen->onShopClicked().remove_all_listeners();
        screen->onSettingsMenuClick().remove_all_listeners();
        screen->onTapToStartTouched().remove_all_listeners();
        _view.Unload(*screen);
    }
    _screen.reset();
}

// The flag is set only after the checks have passed, so a refused tap, for example under an open
// full-screen view, leaves the next one free to start the run.
void ScreenMainSystem::StartRun() {
    // The screen stays live through the intro and the run: a second tap must not start again.
    if (_isStartRunTapped) return;
    if (IsAnyFullScreenActive()) return;
    SharedData& shared = *_shared;
    if (shared.Console.IsVisible || shared.Time.Paused) return;
    shared.Events.Push(StateChangeEvent(GameState::HomeToRun));
    _isStartRunTapped = true;
    PostGameStart();
}

// A registered screen counts only if it still exists, is full screen and is active. The walk makes
// no exception for the home screen, so if that were flagged full screen and found here, no tap
// would start a run.
bool ScreenMainSystem::IsAnyFullScreenActive() {
    for (const plat::ecs::Entity e : _uiFilter)
        for (const auto& [tag, registered] : _uiPool->get(e).DatatagToScreen)
            if (const UIScreen* screen = registered.try_get(); screen && screen->IsFullScreen() && screen->Active())
                return true;
    return false;
}

// Works without a profile too: the event then carries game number 1, level 0 and an empty
// character name. The name is also empty when the roster has no entry for the character.
void ScreenMainSystem::PostGameStart() {
    PlayerProfile* profile = _shared->Profile.get();  // GetDasherLevel may add the dasher's entry
    const common::DataTag character = profile ? profile->Character() : common::DataTag{};
    std::string characterName;
    if (profile && _characters)
        if (const CharacterMetaInfo* meta = _characters->GetCharacterMetaByTag(character)) characterName = meta->Name;
    GameStartParameters parameters;
    parameters.Location("");
    parameters.ActiveFeatures(std::vector<std::string>{});
    // The run being started is not yet counted, so a profile with 4 runs reports game number 5.
    parameters.GameNo(profile ? profile->Runs() + 1 : 1);
    parameters.RunNo(1);
    parameters.Character(std::move(characterName));
    parameters.CharacterLvl(profile ? profile->GetDasherLevel(character) : 0);
    AnalyticsPostEventHelper::PostGameStartEvent(parameters);
}

// The amounts are those at the moment of the click; without a profile the context keeps its
// defaults. The check is needed because the button stays live after a run has been requested.
void ScreenMainSystem::ScoreLadderListener() {
    if (_isStartRunTapped) return;
    auto context = std::make_shared<LadderContext>();
    if (PlayerProfile* profile = _shared->Profile.get()) {
        context->CoinsInitAmount = profile->Coins();
        context->ScoreInitAmount = profile->CurrentCharacterHighscore();
    }
    PushScreenEvent(UIScreenEvent{Screens::ScoreLadder, std::move(context), true});
}

void ScreenMainSystem::OpenDasherCollection() {
    auto context = std::make_shared<ScreenDasherSelectionContext>();
    context->ActivateImmideatly = false;
    PushScreenEvent(UIScreenEvent{Screens::DasherSelection, std::move(context), true});
}

void ScreenMainSystem::OpenShop() {
    if (_isStartRunTapped) return;
    PushScreenEvent(UIScreenEvent{Screens::ScreenShop, std::make_shared<Context>(), true});
}

void ScreenMainSystem::OpenSettingsMenu() {
    if (_isStartRunTapped) return;
    PushScreenEvent(UIScreenEvent{Screens::Settings, std::make_shared<Context>(), true});
}

void ScreenMainSystem::PushScreenEvent(const UIScreenEvent& event) {
    UIScreenRegistration::PushScreenEvent(*_uiEventFilter, *_uiEventPool, event);
}

}  // namespace zarn::tubeway2
