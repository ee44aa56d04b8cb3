#pragma once

#include "platform/base/math_types.hpp"
#include "platform/camrig/camera_stage.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A fixed correction added after every stage of its camera's pipeline.
class CameraRigAdjustExtension final : public plat::Component, public plat::ICameraExtension {
public:
    plat::Vec3 PositionAdjustment{0.0f};
    plat::Vec3 RotationAdjustment{0.0f};  // Euler degrees

    void post_stage(plat::VirtualCamera& camera, plat::CameraStage stage, plat::CameraState& state, float dt) override;

    static void reflect(plat::TypeBuilder<CameraRigAdjustExtension>& t);
};

}  // namespace zarn::tubeway2
