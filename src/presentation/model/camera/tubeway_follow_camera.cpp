/*
 * Turns a target position into a smoothed camera position and rotation. MutateCameraState first
 * settles the target's height and whether it counts as grounded, probing for ramps when needed,
 * then CalculateCameraValues moves the stored CameraData one step towards it. That data carries
 * over between frames: the smoothed target, the centre lane, the last grounded height and the last
 * rotation. Positions in it leave out the world offset, which is added only when the state is
 * written.
 */
#include "presentation/model/camera/tubeway_follow_camera.hpp"

#include <cmath>

#include "platform/base/math.hpp"
#include "platform/camrig/camera_state.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/physics_world.hpp"

namespace zarn::tubeway2 {

namespace {

// Exponential smoothing: a negative stiffness leaves exp(stiffness * dt) of the gap, so two half
// steps equal one full step. For -10 and 0.1 s the weight is about 0.63. A positive stiffness
// clamps to 0 and stops the movement.
float Weight(float stiffness, float dt) { return plat::clamp01(1.0f - std::exp(stiffness * dt)); }

}  // namespace

void TubewayFollowCamera::awake() {
    if (plat::Engine* e = engine()) _rampLayer = e->layers().name_to_layer("Ramp");
}

bool TubewayFollowCamera::AdjustForRamps(plat::Vec3& target) {
    plat::Engine* e = engine();
    // The layer must be known to be non-negative before it is used as a shift count below.
    if (!e || _rampLayer < 0) return false;
    plat::PhysicsWorld& physics = plat::PhysicsWorld::of(*e);
    const plat::LayerMask mask = 1u << _rampLayer;
    // The ray starts one unit above the target, so it can also find a surface the target has sunk
    // slightly into.
    const auto down = physics.raycast(target + plat::Vec3(0, 1, 0), plat::Vec3(0, -1, 0), RampRayLength, mask,
                                      plat::QueryTriggers::Ignore);
    if (down && down->point.y > target.y) target.y = down->point.y;
    const auto ahead =
        physics.raycast(target + plat::Vec3(0, 1, 0), plat::kForward, RampRayLength, mask, plat::QueryTriggers::Ignore);
    if (ahead && ahead->point.y > target.y) {
        // The pull grows as the ramp nears but stays at a quarter at most. From a grounded height
        // of 0, a hit at height 2 and distance 3 gives a weight of 0.6 * 0.25 = 0.15 and a height
        // of 0.3.
        target.y = plat::lerp(_cameraData.GroundedY, ahead->point.y, (1.0f - ahead->distance / RampRayLength) * 0.25f);
        return true;
    }
    // A ramp found only underneath may have raised the target, yet the frame still counts as
    // airborne.
    return false;
}

void TubewayFollowCamera::MutateCameraState(plat::CameraState& state, float deltaTime) {
    plat::Vec3 target = TargetPosition;
    bool grounded = Grounded;
    if (alwaysUpdateY || Grounded) {
        // Remembered as the starting height for the ramp blend in later airborne frames.
        _cameraData.GroundedY = target.y;
        grounded = alwaysUpdateY ? Grounded : true;
    } else {
        grounded = AdjustForRamps(target);
    }
    CalculateCameraValues(_cameraData, PositionOffset, TargetPositionOffset, target, grounded, deltaTime, WorldOffset,
                          false, JumpHeightLock);
    state.raw_position = WorldOffset + _cameraData.CameraPosition;
    state.raw_orientation = _cameraData.CameraRotation;
}

void TubewayFollowCamera::CalculateCameraValues(CameraData& data, const plat::Vec3& offset,
                                                const plat::Vec3& targetOffset, const plat::Vec3& targetPosition,
                                                bool grounded, float deltaTime, const plat::Vec3& worldOffset,
                                                bool ignoreHeight, float heightLock) const {
    const float x = targetPosition.x;
    const float y = targetPosition.y;
    // Lateral: the share of the offset from the centre lane, the lane moving only two lanes off.
    float d = (x - worldOffset.x) / LaneWidth - static_cast<float>(data.CenterLane);
    // A non-finite target keeps the lane (its lane number would not be a number).
    if (std::isfinite(d) && std::fabs(d) > 1.5f) {
        // Truncation means nothing changes until the target is two lanes off: 1.6 gives 0, while
        // 2.2 gives 1 and leaves d at 1.2. The sign makes it work the same to the left.
        data.CenterLane += static_cast<std::int32_t>(std::trunc((std::fabs(d) - 1.0f) * plat::sign(d)));
        d = (x - worldOffset.x) / LaneWidth - static_cast<float>(data.CenterLane);
    }
    // XMultiplier scales only the part beyond the centre lane. With lane 0, a target one lane off
    // and 0.85, the camera heads for 0.85 * 3 = 2.55.
    const float lateral =
        plat::lerp(data.CameraTargetPosition.x, (d * XMultiplier + static_cast<float>(data.CenterLane)) * LaneWidth,
                   Weight(XLerpStiffness, deltaTime));
    // Height: rise slowly, fall fast, and hold during ordinary jumps.
    const float c = data.CameraTargetPosition.y;
    // Keeping c is the hold case, used when no branch below applies.
    float height = c;
    if (alwaysUpdateY) {
        height = y;
    } else if (grounded && c <= y) {
        height = plat::lerp(c, y, Weight(YLerpGroundedLessThanTargetStiffness, deltaTime));
    } else if (grounded || c >= y) {
        height = plat::lerp(c, y, Weight(YLerpGroundedGreaterThanTargetStiffness, deltaTime));
    } else if (c <= y - heightLock) {
        // In the air the camera trails by heightLock. With a lock of 3.5 and c at 0, a target at 3
        // leaves it still, while one at 5 draws it towards 1.5.
        height = plat::lerp(c, y - heightLock, Weight(YLerpLessThanJumpHeightStiffness, deltaTime));
    }
    if (ignoreHeight && !std::isfinite(height)) height = c;
    // Depth is copied without smoothing, so the camera never lags along z.
    data.CameraTargetPosition = plat::Vec3(lateral, height, targetPosition.z);
    data.CameraPosition = offset + data.CameraTargetPosition;
    if (offset != plat::Vec3(0.0f) || targetOffset != plat::Vec3(0.0f)) {
        // The smoothed target cancels out, so the view direction depends only on the two offsets.
        // If they are equal the length is 0 and the previous rotation stays.
        const plat::Vec3 forward = (targetOffset + data.CameraTargetPosition) - data.CameraPosition;
        if (glm::length(forward) > 0.0f) data.CameraRotation = plat::look_rotation(forward, plat::kUp);
    }
}

void TubewayFollowCamera::reflect(plat::TypeBuilder<TubewayFollowCamera>& t) {
    t.field("TargetPosition", &TubewayFollowCamera::TargetPosition)
        .field("Grounded", &TubewayFollowCamera::Grounded)
        .field("WorldOffset", &TubewayFollowCamera::WorldOffset)
        .field("PositionOffset", &TubewayFollowCamera::PositionOffset)
        .field("TargetPositionOffset", &TubewayFollowCamera::TargetPositionOffset)
        .field("XLerpStiffness", &TubewayFollowCamera::XLerpStiffness)
        .field("XMultiplier", &TubewayFollowCamera::XMultiplier)
        .field("YLerpGroundedLessThanTargetStiffness", &TubewayFollowCamera::YLerpGroundedLessThanTargetStiffness)
        .field("YLerpGroundedGreaterThanTargetStiffness", &TubewayFollowCamera::YLerpGroundedGreaterThanTargetStiffness)
        .field("YLerpLessThanJumpHeightStiffness", &TubewayFollowCamera::YLerpLessThanJumpHeightStiffness)
        .field("alwaysUpdateY", &TubewayFollowCamera::alwaysUpdateY);
}

}  // namespace zarn::tubeway2
