/*
 * Brings up the pause screen when the game loses focus and carries out what its buttons decide.
 * Load hands the screen two callbacks, Resume and EndGame, which hide it and restart time; the
 * pausing itself happens in the screen when it is enabled. Losing focus also saves the profile,
 * whether or not the screen can be shown.
 */
#include "ui/screens/screen_pause_system.hpp"

#include <utility>

#include "core/event/events.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "pickups/model/run_data.hpp"
#include "player/model/movement/player.hpp"
#include "ui/framework/screen_registration.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/events/game_paused_event.hpp"

namespace zarn::tubeway2 {

using Screens = common::DataTags::Screens;

ScreenPauseSystem::ScreenPauseSystem(const UIViewHandle& view, UIScreenReference<ScreenPause> reference,
                                     ProfileService* profileService)
    : _view(UIViews::Get(view)), _reference(std::move(reference)), _profileService(profileService) {}

// Init precedes any SetActive(true), since the screen can pause the game only once it has the
// shared record. The callbacks capture this system, which must outlive them.
plat::async::Task<> ScreenPauseSystem::Load(plat::ecs::Systems&) {
    ScreenPause* screen = co_await _view.Load(_reference);
    _screen = plat::Handle<ScreenPause>(screen);
    screen->Init(
        *_shared, [this] { EndGame(); }, [this] { Resume(); });
    UIScreenRegistration::RegisterScreen(*_world, Screens::PauseScreen, *screen);
}

void ScreenPauseSystem::run(plat::ecs::Systems&) {
    const ScreenPause* screen = _screen.try_get();
    if (screen && screen->Active() && _profileService) _profileService->WriteIfDirty();
}

// The run's progress goes into the profile before the write, or the write would miss it. Both come
// before CanShow, so progress is also kept when the player is dying or absent.
void ScreenPauseSystem::Defocus(plat::ecs::Systems&) {
    if (_shared->Profile && _shared->Run) _shared->Profile->UpdateFromRun(*_shared->Run, false);
    if (_profileService) _profileService->WriteIfDirty();
    if (!CanShow()) return;
    ScreenPause* screen = _screen.try_get();
    if (!screen) {
        common::Logs::Game().Error("The game lost focus but the pause screen is not loaded");
        return;
    }
    // Enabling the screen sets Time.Paused, so it is not set here.
    screen->SetActive(true);
    _shared->Events.Push(GamePausedEvent{});
}

plat::ecs::Entity ScreenPauseSystem::Player() {
    return _world->filter(plat::ecs::Mask().inc<tubeway2::Player>()).first();
}

// The entity is tested first because IsDying needs an existing player.
bool ScreenPauseSystem::CanShow() {
    const plat::ecs::Entity player = Player();
    return player != plat::ecs::kNoEntity && !_helper->IsDying(player);
}

// The screen calls this at the end of its countdown, not at the click.
void ScreenPauseSystem::Resume() {
    if (ScreenPause* screen = _screen.try_get()) screen->SetActive(false);
    _shared->Time.Paused = false;
}

// Time is restored before the player is looked up, so the game does not stay paused when there is
// none. Scale is reset as well, which Resume leaves alone.
void ScreenPauseSystem::EndGame() {
    if (ScreenPause* screen = _screen.try_get()) screen->SetActive(false);
    _shared->Time.Scale = 1.0f;
    _shared->Time.Paused = false;
    const plat::ecs::Entity player = Player();
    if (player == plat::ecs::kNoEntity) {
        common::Logs::Game().Error("The run was ended from the pause screen without a player");
        return;
    }
    _helper->QuitRun(player, HitData{}, false, true);
}

// The tag goes first, while the screen still exists; it is removed even if no screen was loaded.
void ScreenPauseSystem::destroy(plat::ecs::Systems&) {
    UIScreenRegistration::DeregisterScreen(*_world, Screens::PauseScreen);
    if (const ScreenPause* screen = _screen.try_get()) _view.Unload(*screen);
    _screen.reset();
}

}  // namespace zarn::tubeway2
