#pragma once

#include "platform/base/math_types.hpp"

namespace plat {

struct CameraState;
class Transform;
class VirtualCamera;

// The steps of a virtual camera's pipeline, in the order they run.
enum class CameraStage { Body, Noise };

// A component on a virtual camera's object that does one stage of its pipeline; the first
// enabled component of each stage runs.
class ICameraStage {
public:
    virtual ~ICameraStage() = default;
    virtual CameraStage stage() const = 0;
    virtual void mutate(CameraState& state, float dt) = 0;
    // The target moved by delta at once (a teleport): a stage that follows it moves along
    // without smoothing.
    virtual void on_target_warped(const Transform& /*target*/, const Vec3& /*delta*/) {}
};

// A component on a virtual camera's object called after each stage of the pipeline, every
// enabled one in component order.
class ICameraExtension {
public:
    virtual ~ICameraExtension() = default;
    virtual void post_stage(VirtualCamera& camera, CameraStage stage, CameraState& state, float dt) = 0;
    virtual void on_target_warped(VirtualCamera& /*camera*/, const Transform& /*target*/, const Vec3& /*delta*/) {}
};

}  // namespace plat
