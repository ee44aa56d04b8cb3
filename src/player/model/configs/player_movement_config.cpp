#include "player/model/configs/player_movement_config.hpp"

#include "platform/base/math.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

float PlayerMovementConfig::RemapVelocityOnCurve(float unmappedVelocity) const {
    const float start = plat::approximately(_startSpeedOverride, -1.0f) ? _speedStart : _startSpeedOverride;
    const float end = plat::approximately(_endSpeedOverride, -1.0f) ? _speedEnd : _endSpeedOverride;
    // The engine's clamp: defined (if odd) for overrides that put start above end.
    const float clamped = unmappedVelocity < start ? start : (unmappedVelocity > end ? end : unmappedVelocity);
    const float t = plat::approximately(start, end) ? 1.0f : (clamped - start) / (end - start);
    return start + (end - start) * plat::clamp01(_speedCurve.evaluate(t));
}

void PlayerMovementConfig::reflect(plat::TypeBuilder<PlayerMovementConfig>& t) {
    t.field("_speedCurve", &PlayerMovementConfig::_speedCurve)
        .field("_speedStart", &PlayerMovementConfig::_speedStart)
        .field("_speedEnd", &PlayerMovementConfig::_speedEnd)
        .field("_speedAcceleration", &PlayerMovementConfig::_speedAcceleration)
        .field("_gravity", &PlayerMovementConfig::_gravity)
        .field("_startSpeedOverride", &PlayerMovementConfig::_startSpeedOverride)
        .field("_endSpeedOverride", &PlayerMovementConfig::_endSpeedOverride);
}

}  // namespace zarn::tubeway2
