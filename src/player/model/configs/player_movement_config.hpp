#pragma once

#include "platform/base/curve.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The player's movement: speeds, gravity, lanes and jumps. It holds what the track generation
// reads so far; the rest of its fields come with the movement subsystem.
class PlayerMovementConfig : public plat::Asset {
public:
    // Maps the normalised unmapped speed 0..1 to the normalised actual speed 0..1.
    const plat::AnimationCurve& SpeedCurve() const { return _speedCurve; }
    float SpeedStart() const { return _speedStart; }
    float SpeedEnd() const { return _speedEnd; }
    // Growth of the unmapped speed, units/s per second (the name is the config's own).
    float SpeedAcceleation() const { return _speedAcceleration; }
    float Gravity() const { return _gravity; }
    // -1: no override.
    float StartSpeedOverride() const { return _startSpeedOverride; }
    float EndSpeedOverride() const { return _endSpeedOverride; }

    // The unmapped speed, clamped to the (overridden) speed range, shaped by the speed curve.
    float RemapVelocityOnCurve(float unmappedVelocity) const;

    static void reflect(plat::TypeBuilder<PlayerMovementConfig>& t);

    plat::AnimationCurve _speedCurve;
    float _speedStart = 18.0f;
    float _speedEnd = 36.0f;
    float _speedAcceleration = 0.092f;
    float _gravity = -30.0f;
    float _startSpeedOverride = -1.0f;
    float _endSpeedOverride = -1.0f;
};

}  // namespace zarn::tubeway2
