#pragma once

#include <string>

#include "level/model/conversion/mono_provider.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/scene_object.hpp"
#include "presentation/model/animation/animation_events_receiver.hpp"

namespace plat {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// The doubled look of one coin: a second coin beside it, shown and hidden by its animator.
// Every reference may be empty; what is missing is skipped.
struct CoinDoublableComponent {
    plat::Vec3 CoinResetPosition{0.0f};
    plat::Vec3 CoinResetRotation{0.0f};  // Euler angles, degrees
    plat::Vec3 CoinResetScale{1.0f};
    plat::Handle<plat::Animator> Animator;
    plat::Handle<plat::Transform> Coin;
    plat::Handle<plat::Transform> Glow;
    plat::Handle<plat::SceneObject> AdditionalCoin;
    plat::Handle<AnimationEventsReceiver> Receiver;
    std::string ShowUpTrigger;
    std::string ShowInstantTrigger;
    std::string HideTrigger;
    bool Doubled = false;
    // HideInstant's subscription on Receiver; 0: none.
    plat::ListenerId HideInstantListener = 0;

    void Show(bool instantly);
    void Hide(bool instantly);
    // The hide animation's event: finishes the reset unless the coin was doubled again meanwhile.
    void HideInstant();
    // Puts the coin back to its plain look when the component comes or goes, and always drops
    // the subscription, which would otherwise outlive the component.
    void AutoReset();

    static void reflect(plat::TypeBuilder<CoinDoublableComponent>& t);

private:
    void Unsubscribe();
};

class CoinDoublableComponentProvider final : public MonoProvider<CoinDoublableComponent> {};

}  // namespace zarn::tubeway2
