/*
 * Shows the current player profile on the home screen and follows its changes. Init has to store
 * the shared record before the screen is enabled, because on_enable subscribes to the profile
 * found there; start then runs the first full refresh, and the closing of another screen runs it
 * again. A refresh writes texts and animator triggers at once, while the portrait arrives later
 * through OnPortraitLoaded, where a load number tells a superseded load from the newest.
 * Unsubscribe undoes what on_enable set up.
 */
#include "ui/screens/screen_main.hpp"
#include "presentation/model/audio/audio_emitter_mono.hpp"

#include <utility>

#include "bootstrap/model/shared_data.hpp"
#include "core/event/events.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "meta/model/gamedata/dasher_collection_extension.hpp"
#include "meta/model/gamedata/ladder_helpers.hpp"
#include "meta/model/player_profile.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/base/format.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/text/device_locale.hpp"
#include "platform/ui/vertical_layout_group.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"

namespace zarn::tubeway2 {

const int ScreenMain::_triggerHasHighScore = plat::animator_id("HasHighScore");
const int ScreenMain::_dasherChangedTriggerHash = plat::animator_id("DasherChanged");

// The arguments are kept as pointers, not copied, so the collections, the roster and the shared
// record must outlive the screen. The profile is read from the shared record at each use, so a
// swapped profile shows at the next refresh.
void ScreenMain::Init(common::event::Events& timelineEvents, const Gamedata::DasherCollection& dasherCollection,
                      const Gamedata::LadderCollection& ladderCollection, SharedData& sharedData,
                      const CharactersDataConfig* characters) {
    _dasherCollection = &dasherCollection;
    _ladderCollection = &ladderCollection;
    _sharedData = &sharedData;
    // The predicates look up the collections and the profile when they are called, so a marker
    // needs no new Init after either changes.
    if (BreadCrumbWidget* marker = _scoreLadderBreadCrumb.try_get())
        marker->Init([this] { return CheckLadderReward(); });
    if (BreadCrumbWidget* marker = _dasherScreenBreadCrumb.try_get())
        marker->Init([this] { return ShouldShowDasherBreadcrumb(); });
    _characters = characters;
    timelineEvents.Push(AddTimelineAnimatorEvent{_animatorTag, _animator});
    SetupAudioEmitters(owner(), sharedData);
}

// The portrait is only requested here and may change after this returns. The layout is rebuilt
// last because the high score text set before it may have changed its size.
void ScreenMain::UpdateScreen() {
    SetDasherPortrait();
    if (_sharedData && _sharedData->Profile) UpdateFromProfile(*_sharedData->Profile);
    if (BreadCrumbWidget* marker = _scoreLadderBreadCrumb.try_get()) marker->UpdateBreadCrumb();
    if (BreadCrumbWidget* marker = _dasherScreenBreadCrumb.try_get()) marker->UpdateBreadCrumb();
    if (plat::RectTransform* root = _highScoreRootRect.try_get())
        if (auto* layout = root->owner().get_component<plat::VerticalLayoutGroup>()) layout->rebuild();
}

void ScreenMain::UpdateFromProfile(PlayerProfile& profile) {
    OnCoinsUpdated(profile.Coins());
    OnKeysUpdated(profile.Keys());
    // Digits are grouped by the current culture, so 12345 reads 12,345 in English; coins and keys
    // are written without a format.
    if (plat::TextLabel* label = _highscore.try_get())
        label->set_text(plat::to_text(profile.CurrentCharacterHighscore(), "N0", plat::text::current_culture()));
    // The test counts runs, not points: at 0 runs a trigger still waiting is cleared, and from 1
    // run on it is set at each refresh, even with a high score of 0.
    if (plat::Animator* animator = _animator.try_get()) {
        if (profile.Runs() < 1) animator->reset_trigger(_triggerHasHighScore);
        else animator->set_trigger(_triggerHasHighScore);
    }
}

void ScreenMain::OnCoinsUpdated(std::int32_t value) {
    if (plat::TextLabel* label = _coins.try_get()) label->set_text(plat::to_text(value));
}

void ScreenMain::OnKeysUpdated(std::int32_t value) {
    if (plat::TextLabel* label = _keys.try_get()) label->set_text(plat::to_text(value));
}

// Without a collection or a profile the marker stays off. One available upgrade is enough to show
// it; the check for unseen dashers runs only when there is none.
bool ScreenMain::ShouldShowDasherBreadcrumb() const {
    if (!_dasherCollection || !_sharedData || !_sharedData->Profile) return false;
    PlayerProfile& profile = *_sharedData->Profile;
    return Gamedata::DasherCollectionExtension::CheckForAnyDasherUpgrades(*_dasherCollection, profile) ||
           Gamedata::DasherCollectionExtension::CheckAnyDashersWasntSeen(*_dasherCollection, profile);
}

// The ladder, the claimed rewards and the high score must belong to one character, here the
// current one, or steps of one ladder would be measured against another's progress.
bool ScreenMain::CheckLadderReward() const {
    if (!_ladderCollection || !_sharedData || !_sharedData->Profile) return false;
    PlayerProfile& profile = *_sharedData->Profile;
    const common::DataTag character = profile.Character();
    const Gamedata::DasherLadder& ladder =
        Gamedata::LadderCollectionHelper::GetLadderOrDefault(*_ladderCollection, character);
    return Gamedata::DasherLadderStepExtensions::HasPendingUpgrade(ladder, profile.GetLadderClaimedRewards(character),
                                                                   profile.CurrentCharacterHighscore());
}

void ScreenMain::UnloadHandle() {
    if (_spriteHandle.valid()) _spriteHandle.release();
}

// The tag of the last portrait changes only once a sprite has arrived, so a refresh while a load
// is pending starts a further load for the same character, which supersedes the first.
void ScreenMain::SetDasherPortrait() {
    if (!_sharedData || !_sharedData->Profile) return;
    const common::DataTag character = _sharedData->Profile->Character();
    if (_lastPortraitTag == character) return;
    if (plat::Animator* animator = _animator.try_get()) animator->set_trigger(_dasherChangedTriggerHash);
    const CharacterMetaInfo* meta = _characters ? _characters->GetCharacterMetaByTag(character) : nullptr;
    // Without a portrait to load it is a failed load: the old one stays and the next refresh
    // tries again.
    if (!meta || !meta->SpriteReferenceMini.runtime_key_is_valid()) return;
    // If B's load gets number 1 and C's load gets number 2 before B's is done, B's result no
    // longer matches _portraitLoads and is dropped, whichever of the two ends first.
    const std::uint64_t loadNo = ++_portraitLoads;
    const plat::LoadHandle<plat::Sprite> load =
        plat::current_assets().load<plat::Sprite>(meta->SpriteReferenceMini.key());
    // A load may end after the screen is gone: it then only lets go of its own handle.
    const plat::Handle<ScreenMain> self(this);
    // The number and the tag are captured as they stood when the load began, since the counter and
    // the profile's character may both have moved on when it ends.
    load.on_completed([self, loadNo, character](const plat::LoadHandle<plat::Sprite>& done) {
        if (ScreenMain* screen = self.try_get()) {
            screen->OnPortraitLoaded(done, loadNo, character);
            return;
        }
        plat::LoadHandle<plat::Sprite> own = done;
        own.release();
    });
}

// The image gets a shared_ptr that aliases an empty one: it points to the sprite but counts no
// owner and deletes nothing, which is why _spriteHandle has to be held alongside it.
void ScreenMain::OnPortraitLoaded(const plat::LoadHandle<plat::Sprite>& load, std::uint64_t loadNo,
                                  common::DataTag character) {
    plat::LoadHandle<plat::Sprite> own = load;
    plat::Sprite* sprite = own.result();
    // A null sprite is a failed load. Here only this load's own handle is released; the shown
    // portrait, its handle and its tag stay as they are.
    if (!sprite || loadNo != _portraitLoads) {
        own.release();
        return;
    }
    // The image does not own the sprite: the handle keeps it loaded while it is shown, so the
    // old one goes only now that the new one replaces it.
    if (plat::Image* image = _portrait.try_get())
        image->set_sprite(std::shared_ptr<plat::Sprite>(std::shared_ptr<plat::Sprite>(), sprite));
    // Has to follow set_sprite, or the image would still point to the sprite being released, and
    // has to precede the move, which overwrites the old handle.
    UnloadHandle();
    _spriteHandle = std::move(own);
    _lastPortraitTag = character;
}

void ScreenMain::on_enable() {
    _screenDisabledSubscription = SubscribeOnScreenDisable([this] { UpdateScreen(); }, this);
    // With no profile yet, the balance changes are not followed until the screen is enabled again;
    // the refresh at another screen's closing works regardless.
    if (!_sharedData || !_sharedData->Profile) return;
    PlayerProfile& profile = *_sharedData->Profile;
    _subscribedProfile = _sharedData->Profile;
    _coinsSubscription = profile.OnCoinsUpdatedEvent().Subscribe([this](std::int32_t value) { OnCoinsUpdated(value); });
    _keysSubscription = profile.OnKeysUpdatedEvent().Subscribe([this](std::int32_t value) { OnKeysUpdated(value); });
}

void ScreenMain::start() {
    // The animator evaluates its default state before the first refresh sets its triggers.
    if (plat::Animator* animator = _animator.try_get()) animator->update(0.0f);
    UpdateScreen();
}

void ScreenMain::on_disable() {
    Unsubscribe();
    UIScreen::on_disable();
}

void ScreenMain::on_destroy() {
    Unsubscribe();
    UnloadHandle();
}

// Both on_disable and on_destroy come here. An id of 0 means no subscription, so a second call
// finds nothing to undo. If the profile no longer exists, there are no events left to leave and
// only the ids are cleared.
void ScreenMain::Unsubscribe() {
    if (_screenDisabledSubscription != 0) UnsubscribeOnScreenDisable(std::exchange(_screenDisabledSubscription, 0));
    if (const std::shared_ptr<PlayerProfile> profile = _subscribedProfile.lock()) {
        if (_coinsSubscription != 0) profile->OnCoinsUpdatedEvent().Unsubscribe(_coinsSubscription);
        if (_keysSubscription != 0) profile->OnKeysUpdatedEvent().Unsubscribe(_keysSubscription);
    }
    _subscribedProfile.reset();
    _coinsSubscription = 0;
    _keysSubscription = 0;
}

void ScreenMain::reflect(plat::TypeBuilder<ScreenMain>& t) {
    t.field("_animator", &ScreenMain::_animator, plat::Required)
        .field("_animatorTag", &ScreenMain::_animatorTag)
        .field("_coins", &ScreenMain::_coins, plat::Required)
        .field("_keys", &ScreenMain::_keys, plat::Required)
        .field("_highscore", &ScreenMain::_highscore, plat::Required)
        .field("_portrait", &ScreenMain::_portrait, plat::Required)
        .field("_highScoreRootRect", &ScreenMain::_highScoreRootRect, plat::Required)
        .field("_btnScoreLadder", &ScreenMain::_btnScoreLadder, plat::Required)
        .field("_btnDasherDetails", &ScreenMain::_btnDasherDetails, plat::Required)
        .field("_btnShop", &ScreenMain::_btnShop, plat::Required)
        .field("_btnSettingsMenu", &ScreenMain::_btnSettingsMenu, plat::Required)
        .field("_tapToStartTouchable", &ScreenMain::_tapToStartTouchable, plat::Required)
        .field("_scoreLadderBreadCrumb", &ScreenMain::_scoreLadderBreadCrumb, plat::Required)
        .field("_dasherScreenBreadCrumb", &ScreenMain::_dasherScreenBreadCrumb, plat::Required);
}

}  // namespace zarn::tubeway2
