#pragma once

#include "platform/engine/event.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A callback that fires once the player comes within a distance of PositionZ that grows from
// MinSpeedRelativePosition at the start speed to MaxSpeedRelativePosition at the end speed.
struct RelativePositionActionSpeedBasedComponent {
    float MinSpeedRelativePosition = 0.0f;
    float MaxSpeedRelativePosition = 0.0f;
    plat::EngineEvent<> OnPositionReached;
    // World z of the trigger point.
    float PositionZ = 0.0f;
    bool DontDeleteAfterInvoking = false;

    static void reflect(plat::TypeBuilder<RelativePositionActionSpeedBasedComponent>& t);
};

}  // namespace zarn::tubeway2
