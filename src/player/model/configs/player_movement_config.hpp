#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset_ref.hpp"
#include "platform/base/curve.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
class Object;
class Template;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// The player's movement: speeds, gravity, jumps, rolls, lanes, stumbles and the rewind. The
// authored asset supplies the values used in play; the speed overrides are the only fields
// changed at run time (by the debug tools).
class PlayerMovementConfig : public plat::Asset {
public:
    // Maps the normalised unmapped speed 0..1 to the normalised actual speed 0..1.
    const plat::AnimationCurve& SpeedCurve() const { return _speedCurve; }
    float SpeedStart() const { return _speedStart; }
    float SpeedEnd() const { return _speedEnd; }
    // Growth of the unmapped speed, units/s per second (the name is the config's own).
    float SpeedAcceleation() const { return _speedAcceleration; }
    float JumpHeight() const { return _jumpHeight; }
    // Negative is down.
    float Gravity() const { return _gravity; }
    // Seconds after leaving the ground during which a jump is still accepted.
    float CoyoteTimeDuration() const { return _coyoteTimeDuration; }
    float ForgivingGroundedTimeDuration() const { return _forgivingGroundedTimeDuration; }
    float BounceHeight() const { return _bounceHeight; }
    // Signed apex height the dive's vertical velocity derives from: negative dives down.
    float DiveVelocity() const { return _diveVelocity; }
    float RollForSeconds() const { return _rollForSeconds; }
    float StompForSeconds() const { return _stompForSeconds; }
    float StandingHeight() const { return _standingHeight; }
    float RollingHeight() const { return _rollingHeight; }
    // Forward distance over which a lane change crosses one lane.
    float LaneChangeDistance() const { return _laneChangeDistance; }
    float LaneChangeReturnDistance() const { return _laneChangeReturnDistance; }
    float LaneThresholdSnap() const { return _laneThresholdSnap; }
    float LaneThresholdOutOfBounds() const { return _laneThresholdOutOfBounds; }
    float StumbleDuration() const { return _stumbleDuration; }
    float StumbleIgnoreDuration() const { return _stumbleIgnoreDuration; }
    const plat::AssetReference<plat::Template>& StumbleVFX() const { return _stumbleVFX; }
    float LowStumbleJumpHeight() const { return _lowStumbleJumpHeight; }
    // -1: no override.
    float StartSpeedOverride() const { return _startSpeedOverride; }
    float EndSpeedOverride() const { return _endSpeedOverride; }
    float RewindSpeed() const { return _rewindSpeed; }
    float RewindStartDelay() const { return _rewindStartDelay; }

    // The unmapped speed, clamped to the (overridden) speed range, shaped by the speed curve.
    float RemapVelocityOnCurve(float unmappedVelocity) const;
    // The speed within SpeedStart..SpeedEnd as 0..1; the overrides play no part.
    float NormalizedSpeed(float speed) const;
    void SetSpeedOverrides(float startSpeed, float endSpeed);
    void ResetSpeedOverrides();

    float InitialJumpVelocity() const;
    // A speed whose sign is DiveVelocity's.
    float InitialDiveVelocity() const;
    float InitialBounceVelocity() const;
    float InitialLowStumbleVelocity() const;

    // What makes the movement break (NaN jumps, endless rewinds, infinite lateral speeds), one
    // message per field; empty when the values are usable.
    std::vector<std::string> Problems() const;
    // InvalidOperationException naming the asset and every problem.
    void ThrowIfInvalid() const;
    // The content check's rule over a loaded asset of this type.
    static void CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                             std::vector<std::string>& warnings);

    static void reflect(plat::TypeBuilder<PlayerMovementConfig>& t);

    plat::AnimationCurve _speedCurve;
    float _speedStart = 18.0f;
    float _speedEnd = 36.0f;
    float _speedAcceleration = 0.092f;
    float _jumpHeight = 3.0f;
    float _gravity = -30.0f;
    float _coyoteTimeDuration = 0.15f;
    float _forgivingGroundedTimeDuration = 0.05f;
    float _bounceHeight = 8.0f;
    float _diveVelocity = 0.0f;  // no usable default: authored
    float _rollForSeconds = 0.54f;
    float _stompForSeconds = 0.25f;
    float _standingHeight = 1.35f;
    float _rollingHeight = 0.675f;
    float _laneChangeDistance = 4.5f;
    float _laneChangeReturnDistance = 4.5f;
    float _laneThresholdSnap = 0.95f;
    float _laneThresholdOutOfBounds = 0.2f;
    float _stumbleDuration = 5.0f;
    float _stumbleIgnoreDuration = 0.5f;
    plat::AssetReference<plat::Template> _stumbleVFX;
    float _lowStumbleJumpHeight = 1.0f;
    float _startSpeedOverride = -1.0f;
    float _endSpeedOverride = -1.0f;
    float _rewindSpeed = 1.0f;
    float _rewindStartDelay = 1.0f;
};

}  // namespace zarn::tubeway2
