#pragma once

#include <vector>

#include "platform/base/math_types.hpp"
#include "platform/camrig/camera_stage.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/component.hpp"
#include "presentation/model/camera/camera_shake_component.hpp"
#include "presentation/model/camera/noise_data.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The noise stage of a virtual camera: plays the shake that runs on its entity, from the
// entry's noise profile (each axis only during its own duration) or else from its curves.
class TubewayCameraShake final : public plat::Component, public plat::ICameraStage {
public:
    std::vector<NoiseData> NoiseDatas;

    // Where its shakes run; an empty pool (or entity) stops the stage. The camera manager
    // clears it before its world goes.
    void InitPool(plat::ecs::Pool<CameraShakeComponent>* cameraShakePool, plat::ecs::PackedEntityWithWorld entity);
    // Starts the shake of the component's kind. False, changing nothing, when no entry has
    // that tag.
    bool OnCameraShake(CameraShakeComponent& shake);
    void ReSeed();
    const NoiseData* Find(common::DataTag tag) const;
    const plat::Vec3& NoiseOffsets() const noexcept { return _noiseOffsets; }

    plat::CameraStage stage() const override { return plat::CameraStage::Noise; }
    void mutate(plat::CameraState& state, float dt) override { MutateCameraState(state, dt); }
    void MutateCameraState(plat::CameraState& state, float deltaTime);

    static void reflect(plat::TypeBuilder<TubewayCameraShake>& t);

private:
    plat::Vec3 _noiseOffsets{0.0f};
    bool _initialized = false;
    plat::ecs::Pool<CameraShakeComponent>* _cameraShakePool = nullptr;
    plat::ecs::PackedEntityWithWorld _entity;
};

}  // namespace zarn::tubeway2
