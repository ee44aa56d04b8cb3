/*
 * Turns the player's answer to a revive offer into a payment and a callback. Init stores the
 * shared data and the two actions, and both press handlers do nothing until it has run. Each time
 * the screen is enabled it shows the balances and the price and unlocks the buttons; an accepted
 * answer locks them again, ends the prompt's timeline and calls its action. The revive button's
 * interactable flag is itself the lock, so there is no separate state to keep in step.
 */
#include "ui/screens/screen_revive.hpp"
#include "presentation/model/audio/audio_emitter_mono.hpp"

#include <utility>

#include "bootstrap/model/shared_data.hpp"
#include "core/event/events.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "core/utils/saturating_add.hpp"
#include "meta/model/player_profile.hpp"
#include "platform/base/format.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"
#include "presentation/model/events/destroy_timeline_event.hpp"

namespace zarn::tubeway2 {

const int ScreenRevive::NotEnoughKeysTrigger = plat::animator_id("NotEnoughKeys");

void ScreenRevive::Init(SharedData& sharedData, std::function<void()> quitAction, std::function<void()> reviveAction,
                        const ReviveConfig& reviveConfig) {
    // Clears the old handlers first, so that a second Init does not leave two of them answering
    // one press.
    RemoveListeners();
    if (plat::Button* quit = _quitButton.try_get()) quit->on_click().add_listener([this] { OnQuit(); });
    if (plat::Button* revive = _reviveButton.try_get()) revive->on_click().add_listener([this] { OnRevive(); });
    _quitAction = std::move(quitAction);
    _reviveAction = std::move(reviveAction);
    sharedData.TimelineEvents.Push(AddTimelineAnimatorEvent{_animatorTag, _animator});
    _sharedData = &sharedData;
    // The price is copied, so the caller's config need not outlive this call.
    _reviveConfig.Price = reviveConfig.Price;
    _reviveConfig.RevivesAllowed = reviveConfig.RevivesAllowed;
    SetupAudioEmitters(owner(), sharedData);
}

// Gives 0 without shared data or a profile. The sum stops at the limit instead of wrapping:
// 2147483640 banked and 10 from the run give 2147483647.
std::int32_t ScreenRevive::KeysOwned() const {
    PlayerProfile* profile = _sharedData ? _sharedData->Profile.get() : nullptr;
    return profile ? common::SaturatingAdd(profile->Keys(), profile->IncompleteRunKeys()) : 0;
}

std::int32_t ScreenRevive::CoinsOwned() const {
    PlayerProfile* profile = _sharedData ? _sharedData->Profile.get() : nullptr;
    return profile ? common::SaturatingAdd(profile->Coins(), profile->IncompleteRunCoins()) : 0;
}

void ScreenRevive::on_enable() {
    const std::int32_t keys = KeysOwned();
    // Too few keys only change the look; the button stays pressable, so that a press can play the
    // refusal. With a price of 5, 4 keys give ActiveError and 5 give Active.
    if (UIButtonState* state = _buttonState.try_get())
        state->ChageState(keys < _reviveConfig.Price ? UIButtonState::State::ActiveError
                                                     : UIButtonState::State::Active);
    if (plat::TextLabel* label = _coins.try_get()) label->set_text(plat::to_text(CoinsOwned()));
    if (plat::TextLabel* label = _keys.try_get()) label->set_text(plat::to_text(keys));
    if (plat::TextLabel* label = _keysCost.try_get()) label->set_text(plat::to_text(_reviveConfig.Price));
    // Lifts the lock that the answer to an earlier offer left behind.
    SetInteractable(true);
}

void ScreenRevive::OnRevive() {
    if (!_sharedData || IsLocked()) return;
    const std::int32_t price = _reviveConfig.Price;
    // A refused press locks nothing, so the player can still quit or try again.
    if (KeysOwned() < price) {
        if (plat::Animator* animator = _animator.try_get()) animator->set_trigger(NotEnoughKeysTrigger);
        return;
    }
    // The run's keys pay first, so the stored balance never goes below zero, even when the run is
    // never banked.
    if (!_sharedData->Profile || !_sharedData->Profile->SpendKeysRunFirst(price)) {
        // Reached when the spending is refused, or without a profile when the price is 0, since 0
        // keys then pass the check above. The buttons stay usable and no action runs.
        common::Logs::Game().ErrorFormat("The revive of {0} keys could not be paid; refused", price);
        return;
    }
    // Locks only after the payment and before the action, so a second press returns at the top and
    // is not charged again.
    SetInteractable(false);
    _sharedData->TimelineEvents.Push(DestroyTimelineEvent{common::DataTags::Timelines::RevivePrompt});
    if (_reviveAction) _reviveAction();
}

void ScreenRevive::OnQuit() {
    if (!_sharedData || IsLocked()) return;
    SetInteractable(false);
    _sharedData->TimelineEvents.Push(DestroyTimelineEvent{common::DataTags::Timelines::RevivePrompt});
    if (_quitAction) _quitAction();
}

void ScreenRevive::SetInteractable(bool interactable) {
    if (plat::Button* quit = _quitButton.try_get()) quit->set_interactable(interactable);
    if (plat::Button* revive = _reviveButton.try_get()) revive->set_interactable(interactable);
}

// Without a revive button the screen counts as unlocked, so quitting still works.
bool ScreenRevive::IsLocked() const {
    const plat::Button* revive = _reviveButton.try_get();
    return revive && !revive->interactable();
}

void ScreenRevive::RemoveListeners() {
    if (plat::Button* quit = _quitButton.try_get()) quit->on_click().remove_all_listeners();
    if (plat::Button* revive = _reviveButton.try_get()) revive->on_click().remove_all_listeners();
}

// The handlers capture this screen, so they must not stay on the buttons after it is gone.
void ScreenRevive::on_destroy() { RemoveListeners(); }

void ScreenRevive::reflect(plat::TypeBuilder<ScreenRevive>& t) {
    t.field("_animator", &ScreenRevive::_animator, plat::Required)
        .field("_animatorTag", &ScreenRevive::_animatorTag)
        .field("_coins", &ScreenRevive::_coins, plat::Required)
        .field("_keys", &ScreenRevive::_keys, plat::Required)
        .field("_keysCost", &ScreenRevive::_keysCost, plat::Required)
        .field("_quitButton", &ScreenRevive::_quitButton, plat::Required)
        .field("_reviveButton", &ScreenRevive::_reviveButton, plat::Required)
        .field("_buttonState", &ScreenRevive::_buttonState, plat::Required);
}

}  // namespace zarn::tubeway2
