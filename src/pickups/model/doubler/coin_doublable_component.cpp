/*
 * Switches a coin between its plain and doubled look through animator triggers, a second scene
 * object and one event subscription. Show subscribes and starts the animation; a gradual Hide only
 * sets a trigger, and the receiver's event then reaches HideInstant, which finishes through
 * Hide(true). Doubled decides whether that late event still applies, and HideInstantListener holds
 * the one subscription so that it can be dropped.
 */
#include "pickups/model/doubler/coin_doublable_component.hpp"

#include "platform/anim/animator.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void CoinDoublableComponent::Show(bool instantly) {
    // A repeated Show would otherwise overwrite the only stored id and leave the older listener
    // attached.
    Unsubscribe();
    if (AnimationEventsReceiver* receiver = Receiver.try_get())
        HideInstantListener = receiver->OnAnimationReceiver.add_listener([this] { HideInstant(); });
    plat::Animator* animator = Animator.try_get();
    // Hide(true) leaves the animator disabled, so it is enabled again before the trigger is set.
    if (animator) animator->set_enabled(true);
    if (plat::SceneObject* additional = AdditionalCoin.try_get()) additional->set_active(true);
    Doubled = true;
    if (animator) animator->set_trigger(instantly ? ShowInstantTrigger : ShowUpTrigger);
}

void CoinDoublableComponent::Hide(bool instantly) {
    // Cleared before the animation starts, so that the event it raises passes the check in
    // HideInstant.
    Doubled = false;
    if (!instantly) {
        if (plat::Animator* animator = Animator.try_get()) animator->set_trigger(HideTrigger);
        return;
    }
    Unsubscribe();
    if (plat::Transform* coin = Coin.try_get()) {
        coin->set_local_position(CoinResetPosition);
        coin->set_local_euler_angles(CoinResetRotation);
        coin->set_local_scale(CoinResetScale);
    }
    if (plat::Transform* glow = Glow.try_get()) {
        glow->set_local_position(CoinResetPosition);
        glow->set_local_scale(CoinResetScale);
    }
    if (plat::Animator* animator = Animator.try_get()) animator->set_enabled(false);
    if (plat::SceneObject* additional = AdditionalCoin.try_get()) additional->set_active(false);
}

void CoinDoublableComponent::HideInstant() {
    // After Hide(false) and then Show(false), Doubled is true again, so a late hide event changes
    // nothing.
    if (!Doubled) Hide(true);
}

void CoinDoublableComponent::AutoReset() {
    // Without a coin, Hide(true) and the Unsubscribe inside it are skipped, hence the separate
    // call below.
    if (Coin) Hide(true);
    Unsubscribe();
}

void CoinDoublableComponent::Unsubscribe() {
    if (HideInstantListener == 0) return;
    if (AnimationEventsReceiver* receiver = Receiver.try_get())
        receiver->OnAnimationReceiver.remove_listener(HideInstantListener);
    // Zeroed even when the receiver is gone, so later calls return at once.
    HideInstantListener = 0;
}

void CoinDoublableComponent::reflect(plat::TypeBuilder<CoinDoublableComponent>& t) {
    t.field("CoinResetPosition", &CoinDoublableComponent::CoinResetPosition)
        .field("CoinResetRotation", &CoinDoublableComponent::CoinResetRotation)
        .field("CoinResetScale", &CoinDoublableComponent::CoinResetScale)
        .field("Animator", &CoinDoublableComponent::Animator)
        .field("Coin", &CoinDoublableComponent::Coin)
        .field("Glow", &CoinDoublableComponent::Glow)
        .field("AdditionalCoin", &CoinDoublableComponent::AdditionalCoin)
        .field("Receiver", &CoinDoublableComponent::Receiver)
        .field("ShowUpTrigger", &CoinDoublableComponent::ShowUpTrigger)
        .field("ShowInstantTrigger", &CoinDoublableComponent::ShowInstantTrigger)
        .field("HideTrigger", &CoinDoublableComponent::HideTrigger)
        .field("Doubled", &CoinDoublableComponent::Doubled, plat::NotAuthored)
        .field("HideInstantListener", &CoinDoublableComponent::HideInstantListener, plat::NotAuthored);
}

}  // namespace zarn::tubeway2
