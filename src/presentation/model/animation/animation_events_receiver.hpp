#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/event.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// On an animated object: raises OnAnimationReceiver when the object's animation emits an event.
class AnimationEventsReceiver final : public plat::Component {
public:
    plat::EngineEvent<> OnAnimationReceiver;

    static void reflect(plat::TypeBuilder<AnimationEventsReceiver>&) {}
};

}  // namespace zarn::tubeway2
