/*
 * Turns the authored movement values into the speeds the player moves at, and checks that those
 * values can be used. An unmapped speed is clamped to a range, shaped by a curve and scaled back
 * into the range, where each end may be replaced by an override. The initial velocities of jump,
 * dive, bounce and low stumble share one helper that turns an apex height and gravity into a
 * vertical speed. The formulas rely on usable input: Problems() collects the values that would
 * break them, and both ThrowIfInvalid() and CheckContent() report its list.
 */
#include "player/model/configs/player_movement_config.hpp"

#include <cmath>

#include "core/configs/config_problems.hpp"
#include "platform/base/format.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/type_registry.hpp"
#include "player/model/jump_utils.hpp"

namespace zarn::tubeway2 {

namespace {

// The engine's clamp: defined (if odd) for a range whose start lies above its end.
float ClampLoose(float value, float low, float high) { return value < low ? low : (value > high ? high : value); }

// Height 3 under gravity -30 gives sqrt(2 * 3 / 30) * 30, about 13.4. With absolute set, the root
// is taken of the height's size and the sign is put back afterwards, so -3 gives about -13.4.
// Without it, a negative height reaches the root and gives NaN.
float SignedJumpVelocity(float height, float gravity, bool absolute) {
    return plat::sign(height) * JumpUtils::InitialJumpVelocity(absolute ? std::abs(height) : height, gravity);
}

}  // namespace

float PlayerMovementConfig::RemapVelocityOnCurve(float unmappedVelocity) const {
    // Each end is decided on its own: a start override of 20 alone, with the default end, gives
    // the range 20..36.
    const float start = plat::approximately(_startSpeedOverride, -1.0f) ? _speedStart : _startSpeedOverride;
    const float end = plat::approximately(_endSpeedOverride, -1.0f) ? _speedEnd : _endSpeedOverride;
    // Overrides can cross. With 40..36 a speed of 30 becomes 40 and one of 41 becomes 36, so t
    // below is still 0 or 1.
    const float clamped = ClampLoose(unmappedVelocity, start, end);
    // Equal ends would divide zero by zero; with t at 1 the result is simply that one speed.
    const float t = plat::approximately(start, end) ? 1.0f : (clamped - start) / (end - start);
    // Clamping the curve's value keeps the result inside the range even where the curve
    // overshoots. In 18..36 a speed of 27 gives t = 0.5; if the curve answers 0.25 there, the
    // result is 22.5.
    return start + (end - start) * plat::clamp01(_speedCurve.evaluate(t));
}

// With 18..36, 27 gives 0.5. Equal ends would give NaN, which is why Problems() wants SpeedEnd
// above SpeedStart.
float PlayerMovementConfig::NormalizedSpeed(float speed) const {
    return (ClampLoose(speed, _speedStart, _speedEnd) - _speedStart) / (_speedEnd - _speedStart);
}

// Passing -1 for one end leaves that end at its authored value.
void PlayerMovementConfig::SetSpeedOverrides(float startSpeed, float endSpeed) {
    _startSpeedOverride = startSpeed;
    _endSpeedOverride = endSpeed;
}

void PlayerMovementConfig::ResetSpeedOverrides() { SetSpeedOverrides(-1.0f, -1.0f); }

float PlayerMovementConfig::InitialJumpVelocity() const { return SignedJumpVelocity(_jumpHeight, _gravity, true); }

// A stored 0 gives no vertical speed at all, hence the warning in CheckContent().
float PlayerMovementConfig::InitialDiveVelocity() const { return SignedJumpVelocity(_diveVelocity, _gravity, true); }

float PlayerMovementConfig::InitialBounceVelocity() const { return SignedJumpVelocity(_bounceHeight, _gravity, true); }

// The height enters as stored: Problems() rejects a negative one, which would give NaN.
float PlayerMovementConfig::InitialLowStumbleVelocity() const {
    return SignedJumpVelocity(_lowStumbleJumpHeight, _gravity, false);
}

std::vector<std::string> PlayerMovementConfig::Problems() const {
    std::vector<std::string> problems;
    // Adds a message when the rule does not hold and carries on, so one call reports every broken
    // field. The conditions say what must be true, so a NaN value fails them too.
    auto require = [&problems](bool ok, std::string_view rule, float value, std::string_view otherwise) {
        if (!ok) problems.push_back(plat::format("{0} (is {1}): {2}", rule, value, otherwise));
    };
    require(_gravity < 0.0f, "Gravity must be below 0", _gravity, "every jump would be NaN");
    require(_lowStumbleJumpHeight >= 0.0f, "LowStumbleJumpHeight must be 0 or more", _lowStumbleJumpHeight,
            "the hop after a low hit would be NaN");
    require(_rewindSpeed > 0.0f, "RewindSpeed must be above 0", _rewindSpeed, "a rewind would never end");
    require(_speedEnd > _speedStart, "SpeedEnd must be above SpeedStart", _speedEnd,
            "the normalised speed would be NaN");
    require(_laneChangeDistance > 0.0f, "LaneChangeDistance must be above 0", _laneChangeDistance,
            "a lane change would be infinitely fast");
    require(_laneChangeReturnDistance > 0.0f, "LaneChangeReturnDistance must be above 0", _laneChangeReturnDistance,
            "a forced lane change would be infinitely fast");
    require(_standingHeight > 0.0f, "StandingHeight must be above 0", _standingHeight,
            "the character controller cannot take it");
    require(_rollingHeight > 0.0f, "RollingHeight must be above 0", _rollingHeight,
            "the character controller cannot take it");
    return problems;
}

void PlayerMovementConfig::ThrowIfInvalid() const {
    common::ThrowIfProblems("PlayerMovementConfig", *this, Problems());
}

void PlayerMovementConfig::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                        std::vector<std::string>& warnings) {
    // An object of another type is passed over without a message.
    const auto* config = dynamic_cast<const PlayerMovementConfig*>(&instance);
    if (!config) return;
    for (std::string& problem : config->Problems()) problems.push_back(std::move(problem));
    // Only a warning, and not part of Problems(), so ThrowIfInvalid() accepts such a config. The
    // negated test also catches NaN.
    if (!(config->_diveVelocity < 0.0f))
        warnings.push_back(
            plat::format("DiveVelocity is {0}: a dive moves down only with a negative one", config->_diveVelocity));
}

// The two run-time overrides are registered alongside the authored values.
void PlayerMovementConfig::reflect(plat::TypeBuilder<PlayerMovementConfig>& t) {
    t.field("_speedCurve", &PlayerMovementConfig::_speedCurve)
        .field("_speedStart", &PlayerMovementConfig::_speedStart)
        .field("_speedEnd", &PlayerMovementConfig::_speedEnd)
        .field("_speedAcceleration", &PlayerMovementConfig::_speedAcceleration)
        .field("_jumpHeight", &PlayerMovementConfig::_jumpHeight)
        .field("_gravity", &PlayerMovementConfig::_gravity)
        .field("_coyoteTimeDuration", &PlayerMovementConfig::_coyoteTimeDuration)
        .field("_forgivingGroundedTimeDuration", &PlayerMovementConfig::_forgivingGroundedTimeDuration)
        .field("_bounceHeight", &PlayerMovementConfig::_bounceHeight)
        .field("_diveVelocity", &PlayerMovementConfig::_diveVelocity)
        .field("_rollForSeconds", &PlayerMovementConfig::_rollForSeconds)
        .field("_stompForSeconds", &PlayerMovementConfig::_stompForSeconds)
        .field("_standingHeight", &PlayerMovementConfig::_standingHeight)
        .field("_rollingHeight", &PlayerMovementConfig::_rollingHeight)
        .field("_laneChangeDistance", &PlayerMovementConfig::_laneChangeDistance)
        .field("_laneChangeReturnDistance", &PlayerMovementConfig::_laneChangeReturnDistance)
        .field("_laneThresholdSnap", &PlayerMovementConfig::_laneThresholdSnap)
        .field("_laneThresholdOutOfBounds", &PlayerMovementConfig::_laneThresholdOutOfBounds)
        .field("_stumbleDuration", &PlayerMovementConfig::_stumbleDuration)
        .field("_stumbleIgnoreDuration", &PlayerMovementConfig::_stumbleIgnoreDuration)
        .field("_stumbleVFX", &PlayerMovementConfig::_stumbleVFX)
        .field("_lowStumbleJumpHeight", &PlayerMovementConfig::_lowStumbleJumpHeight)
        .field("_startSpeedOverride", &PlayerMovementConfig::_startSpeedOverride)
        .field("_endSpeedOverride", &PlayerMovementConfig::_endSpeedOverride)
        .field("_rewindSpeed", &PlayerMovementConfig::_rewindSpeed)
        .field("_rewindStartDelay", &PlayerMovementConfig::_rewindStartDelay);
}

}  // namespace zarn::tubeway2
