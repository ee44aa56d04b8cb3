#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// On an animated object: raises OnAnimationReceiver when the object's animation calls
// OnAnimation.
class AnimationEventsReceiver final : public plat::Component {
public:
    plat::EngineEvent<> OnAnimationReceiver;

    void OnAnimation();

    static void reflect(plat::TypeBuilder<AnimationEventsReceiver>& t);
};

}  // namespace zarn::tubeway2
