#pragma once

#include <cstdint>

#include "platform/base/math_types.hpp"
#include "platform/camrig/camera_stage.hpp"
#include "platform/engine/component.hpp"
#include "presentation/model/camera/camera_data.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The body stage of the run cameras: follows the target along the 3-unit lanes, re-centring
// once it is two lanes off, and follows its height with rates that depend on the ground, while
// an airborne target looks for a ramp under and ahead of it.
class TubewayFollowCamera final : public plat::Component, public plat::ICameraStage {
public:
    static constexpr float LaneWidth = 3.0f;
    static constexpr float JumpHeightLock = 3.5f;
    static constexpr float RampRayLength = 7.5f;

    plat::Vec3 TargetPosition{0.0f};
    bool Grounded = false;
    plat::Vec3 WorldOffset{0.0f};
    plat::Vec3 PositionOffset{0.0f};
    plat::Vec3 TargetPositionOffset{0.0f};
    float XLerpStiffness = -10.0f;
    float XMultiplier = 0.85f;
    float YLerpGroundedLessThanTargetStiffness = -1.5f;
    float YLerpGroundedGreaterThanTargetStiffness = -20.0f;
    float YLerpLessThanJumpHeightStiffness = -20.0f;
    bool alwaysUpdateY = false;

    const CameraData& Data() const noexcept { return _cameraData; }
    CameraData& Data() noexcept { return _cameraData; }
    std::int32_t RampLayer() const noexcept { return _rampLayer; }

    plat::CameraStage stage() const override { return plat::CameraStage::Body; }
    void mutate(plat::CameraState& state, float dt) override { MutateCameraState(state, dt); }
    void MutateCameraState(plat::CameraState& state, float deltaTime);

    // The follow step over data for a target already adjusted for ramps; the ignore-height flag
    // only matters for non-finite values (it keeps the previous height).
    void CalculateCameraValues(CameraData& data, const plat::Vec3& offset, const plat::Vec3& targetOffset,
                               const plat::Vec3& targetPosition, bool grounded, float deltaTime,
                               const plat::Vec3& worldOffset, bool ignoreHeight, float heightLock) const;

    static void reflect(plat::TypeBuilder<TubewayFollowCamera>& t);

protected:
    void awake() override;

private:
    // The target with its height raised onto a ramp under or ahead of it; says whether the
    // frame counts as grounded.
    bool AdjustForRamps(plat::Vec3& target);

    CameraData _cameraData;
    std::int32_t _rampLayer = -1;
};

}  // namespace zarn::tubeway2
