#pragma once

#include "platform/base/math_types.hpp"

namespace plat {

// What a signal gives at a moment: an offset and a turn.
struct SignalSample {
    Vec3 position{0.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// An authored signal of a given length that noise stages play.
class ISignalSource {
public:
    virtual ~ISignalSource() = default;
    virtual float signal_duration() const = 0;
    // t in seconds since the signal began.
    virtual SignalSample signal(float t) const = 0;
};

}  // namespace plat
