#pragma once

#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Touch gesture thresholds: how far a finger moves, in projected UI units, before it is a
// swipe, and how long each kind of gesture is kept for a retry.
class InputConfig : public plat::Asset {
public:
    static constexpr float DefaultGracePeriod = 0.1f;

    float SwipeThreshold = 50.0f;
    float GracePeriodUp = DefaultGracePeriod;
    float GracePeriodDown = DefaultGracePeriod;
    float GracePeriodLeft = DefaultGracePeriod;
    float GracePeriodRight = DefaultGracePeriod;
    float GracePeriodTap = DefaultGracePeriod;

    static void reflect(plat::TypeBuilder<InputConfig>& t);
};

}  // namespace zarn::tubeway2
