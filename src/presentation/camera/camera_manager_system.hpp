#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "debug/model/debug_collider_camera.hpp"
#include "platform/anim/animator.hpp"
#include "platform/assets/load_handle.hpp"
#include "platform/camrig/camera_brain.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/camera/camera_component.hpp"
#include "presentation/model/camera/camera_shake_component.hpp"
#include "presentation/model/camera/camera_target_component.hpp"
#include "presentation/model/camera/skyline_camera_component.hpp"
#include "presentation/model/camera/virtual_camera_component.hpp"
#include "presentation/model/configs/camera_reference_config.hpp"

namespace zarn::tubeway2 {

// Owns the camera rig for the whole process: loads it once, registers its virtual cameras,
// switches them by tag on transition events, feeds the live ones the player's position and the
// frame's shake, keeps the skyline camera in parallax with the main view and stacks the render
// cameras over it, and offers the rig's animator to timelines every frame.
class CameraManagerSystem final : public common::EcsSystem<CameraManagerSystem>,
                                  public common::IEcsLoadSystem,
                                  public plat::ecs::IInit,
                                  public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "CameraManagerSystem";

    CameraManagerSystem(common::Log log, const CameraReferenceConfig& config);
    // The rig outlives the systems: its shake stages let go of this world's pool.
    ~CameraManagerSystem() override;

    // Instantiates the rig (a failure fails the step with its error) and converts the render
    // cameras of its active objects.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

    plat::SceneObject* Rig() const noexcept { return _rig.result(); }
    plat::CameraBrain* Brain() const noexcept { return _brain.try_get(); }

private:
    void HandleTransitions();
    void SetActive(common::DataTag tag, bool active);
    // False when the run ends for this frame (no live camera and no blend).
    bool UpdateTargets();
    void UpdateCamera(const plat::VirtualCamera* camera, const CameraTargetComponent& target);
    void UpdateFollowComponent(const VirtualCameraComponent& camera, const CameraTargetComponent& target);
    void UpdateCameraShake(plat::ecs::Entity entity, const VirtualCameraComponent& camera);
    void UpdateSkyline();
    // Over the last skyline camera in filter order.
    void StackCameras();
    // Gives the skyline camera the output camera's lens.
    void MatchLens(plat::Camera& skyline, const plat::Camera& output);

    common::Log _log;
    const CameraReferenceConfig& _config;
    plat::LoadHandle<plat::SceneObject> _rig;
    plat::Handle<plat::CameraBrain> _brain;
    // The brain's animator, offered to timelines every frame, looked up again only when the
    // brain's object has another components stamp.
    plat::Handle<plat::Animator> _brainAnimator;
    std::uint64_t _brainAnimatorStamp = 0;
    std::vector<std::pair<const plat::VirtualCamera*, plat::ecs::Entity>> _cameras;
    std::vector<plat::Handle<TubewayCameraShake>> _shakes;
    plat::Handle<DebugColliderCamera> _debugColliderCamera;
    plat::ecs::PackedEntity _skyline;
    // The lens last given to a skyline camera and what it was worked out from: matching the
    // output's lens takes two trigonometric round trips, so while neither camera's lens changed
    // the skyline keeps the field of view it has.
    struct MatchedLens {
        plat::Handle<plat::Camera> Skyline;
        float OutputFieldOfView = 0.0f;
        float OutputSensorHeight = 0.0f;
        float SkylineSensorHeight = 0.0f;
        float FieldOfView = 0.0f;
    };
    MatchedLens _lens;
    bool _loaded = false;
    bool _initialized = false;
    std::vector<CameraComponent*> _stack;  // scratch

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<VirtualCameraComponent>> _virtualCameras{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<CameraTargetComponent>> _targets{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<SkylineCameraComponent>> _skylines{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<CameraComponent>> _renderCameras{this};
    plat::ecs::InjectPool<VirtualCameraComponent> _virtualCameraPool{this};
    plat::ecs::InjectPool<CameraTargetComponent> _targetPool{this};
    plat::ecs::InjectPool<SkylineCameraComponent> _skylinePool{this};
    plat::ecs::InjectPool<CameraComponent> _renderCameraPool{this};
    plat::ecs::InjectPool<CameraShakeComponent> _shakePool{this};
};

}  // namespace zarn::tubeway2
