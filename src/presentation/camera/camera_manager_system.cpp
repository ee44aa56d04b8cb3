/*
 * Loads the camera rig, registers its virtual cameras as entities, and each frame passes targets,
 * shakes and the skyline view on to them. Load has to finish before init, which finds the cameras
 * on the rig, and run needs the rig's brain. In a frame, camera transitions come first, then the
 * cameras the brain shows or blends receive target data and shake time, and last the skyline
 * cameras copy the brain's pose. _cameras links a camera pointer from the brain to its entity.
 */
#include "presentation/camera/camera_manager_system.hpp"

#include <algorithm>
#include <exception>

#include "debug/model/debug_settings.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "platform/anim/animator.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_data.hpp"
#include "presentation/model/camera/tubeway_camera_shake.hpp"
#include "presentation/model/camera/virtual_camera_settings.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"
#include "presentation/model/events/camera_shake_event.hpp"
#include "presentation/model/events/camera_transition_in_event.hpp"
#include "presentation/model/events/camera_transition_out_event.hpp"

namespace zarn::tubeway2 {

using plat::ecs::Entity;

CameraManagerSystem::CameraManagerSystem(common::Log log, const CameraReferenceConfig& config)
    : _log(std::move(log)), _config(config) {}

// The shakes on the rig were given the address of this system's _shakePool, so it is taken from
// them before the pool is destroyed.
CameraManagerSystem::~CameraManagerSystem() {
    for (const auto& shake : _shakes)
        if (TubewayCameraShake* s = shake.try_get()) s->InitPool(nullptr, {});
}

plat::async::Task<> CameraManagerSystem::Load(plat::ecs::Systems&) {
    // _loaded is set only at the very end, so a load that threw can be tried again, while a call
    // after success returns at once.
    if (_loaded) co_return;
    if (!_config.CameraRigBrain.valid())
        throw plat::InvalidOperationException("The camera references '" + _config.name() + "' name no camera rig");
    _rig = plat::current_assets().instantiate(_config.CameraRigBrain.key());
    plat::LoadHandle<plat::SceneObject> rig = _rig;
    co_await rig;
    plat::SceneObject& root = *rig.result();
    plat::Engine::current().scenes().dont_destroy_on_load(root);
    _brain = root.get_component<plat::CameraBrain>();
    if (!_brain)
        throw plat::InvalidOperationException("The camera rig '" + root.name() + "' has no CameraBrain on its root");
    // Conversion needs the injected world and puts the rig's convertible objects into it before
    // Load completes.
    for (const ConvertToEntity* convert : root.get_components_in_children<ConvertToEntity>())
        convert->Convert(*_world, nullptr);
    _loaded = true;
}

void CameraManagerSystem::init(plat::ecs::Systems&) {
    // Without a rig the flag stays unset, so a later init can still register the cameras; once
    // set, a repeated call cannot register them twice.
    if (_initialized || !Rig()) return;
    _initialized = true;
    plat::ecs::World& world = *_world;
    for (const VirtualCameraSettings* settings : Rig()->get_components_in_children<VirtualCameraSettings>(true)) {
        plat::VirtualCamera* camera = settings->VirtualCamera.try_get();
        if (!camera) {
            _log.ErrorFormat("The rig's camera '{0}' names no virtual camera: it is not registered",
                             settings->owner().name());
            continue;
        }
        // Logged but still registered: transitions and shakes work without a follow component.
        if (!settings->FollowComponent)
            _log.ErrorFormat("The virtual camera '{0}' has no follow component: it follows nothing",
                             settings->owner().name());
        const Entity e = world.new_entity();
        VirtualCameraComponent& component = _virtualCameraPool->add(e);
        component.CameraTag = settings->Tag;
        component.VirtualCamera = camera;
        component.FollowComponent = settings->FollowComponent;
        if (auto* shake = camera->get_component<TubewayCameraShake>()) {
            component.CameraShake = shake;
            // The shake receives the pool and its own entity, packed with the world. _shakes keeps
            // a handle so that the destructor can undo this.
            shake->InitPool(&*_shakePool, world.pack_with_world(e));
            _shakes.emplace_back(shake);
        }
        _cameras.emplace_back(camera, e);
    }
    _debugColliderCamera = Rig()->get_component_in_children<DebugColliderCamera>(true);
}

void CameraManagerSystem::run(plat::ecs::Systems&) {
    plat::CameraBrain* brain = Brain();
    if (!brain) return;
    // The animator is looked up again only when the stamp of the brain's object has changed, which
    // spares a component search in each frame.
    if (const std::uint64_t stamp = brain->owner().components_stamp(); stamp != _brainAnimatorStamp) {
        _brainAnimator = brain->get_component<plat::Animator>();
        _brainAnimatorStamp = stamp;
    }
    if (plat::Animator* animator = _brainAnimator.try_get())
        _shared->TimelineEvents.Push(AddTimelineAnimatorEvent{_config._rootAnimatorTag, animator});
    HandleTransitions();
    // False means the brain has no live camera for a target, and the skyline then keeps its last
    // pose. Without any targets the result is true and the skyline is still updated.
    if (!UpdateTargets()) return;
    UpdateSkyline();
}

// Applies to every camera with the tag, so several cameras can be switched together.
void CameraManagerSystem::SetActive(common::DataTag tag, bool active) {
    for (const Entity e : _virtualCameras) {
        const VirtualCameraComponent& camera = _virtualCameraPool->get(e);
        if (camera.CameraTag != tag) continue;
        if (plat::VirtualCamera* v = camera.VirtualCamera.try_get()) v->owner().set_active(active);
    }
}

void CameraManagerSystem::HandleTransitions() {
    const SharedData& shared = *_shared;
    // Ins are handled before outs, so a tag that appears in both in one frame ends switched off.
    for (const CameraTransitionInEvent& in : shared.Events.All<CameraTransitionInEvent>()) {
        SetActive(in.CameraTag, true);
        // A rig without a collider camera has nothing to show them with.
        if (DebugColliderCamera* colliders = _debugColliderCamera.try_get())
            colliders->owner().set_active(shared.Debug && shared.Debug->ShowColliders);
    }
    for (const CameraTransitionOutEvent& out : shared.Events.All<CameraTransitionOutEvent>())
        SetActive(out.CameraTag, false);
}

bool CameraManagerSystem::UpdateTargets() {
    const plat::CameraBrain& brain = *Brain();
    for (const Entity e : _targets) {
        const CameraTargetComponent& target = _targetPool->get(e);
        // During a blend both cameras are visible in part, so both need the target; updating one
        // alone would leave the other at an old position.
        if (brain.is_blending()) {
            const plat::CameraBlend blend = brain.active_blend();
            UpdateCamera(blend.a, target);
            UpdateCamera(blend.b, target);
        } else if (const plat::VirtualCamera* live = brain.active_virtual_camera()) {
            UpdateCamera(live, target);
        } else {
            return false;
        }
    }
    return true;
}

// A camera that init did not register, such as one outside the rig, is passed over.
void CameraManagerSystem::UpdateCamera(const plat::VirtualCamera* camera, const CameraTargetComponent& target) {
    if (!camera) return;
    for (const auto& [registered, e] : _cameras) {
        if (registered != camera) continue;
        const VirtualCameraComponent& component = _virtualCameraPool->get(e);
        UpdateFollowComponent(component, target);
        UpdateCameraShake(e, component);
        return;
    }
}

void CameraManagerSystem::UpdateFollowComponent(const VirtualCameraComponent& camera,
                                                const CameraTargetComponent& target) {
    TubewayFollowCamera* follow = camera.FollowComponent.try_get();
    const plat::Transform* transform = target.Transform.try_get();
    if (!follow || !transform) return;
    follow->TargetPosition = transform->position();
    follow->Grounded = target.Grounded;
}

// Called only for cameras the brain shows or blends, so a shake's time stands still while its
// camera is not in use. Of several requests in a frame the last one counts, and a tag the shake
// does not know starts nothing.
void CameraManagerSystem::UpdateCameraShake(Entity entity, const VirtualCameraComponent& camera) {
    const SharedData& shared = *_shared;
    TubewayCameraShake* shake = camera.CameraShake.try_get();
    CameraShakeEvent request;
    if (shared.Events.Last(request) && shake) {
        CameraShakeComponent* running = _shakePool->try_get(entity);
        if (running) {
            // A request during a shake restarts the running kind, whatever its tag.
            shake->OnCameraShake(*running);
        } else if (shake->Find(request.Tag)) {
            CameraShakeComponent& started = _shakePool->add(entity);
            started.Tag = request.Tag;
            shake->OnCameraShake(started);
        }
    }
    // Fetched again because the branch above may just have added it; a new shake therefore loses
    // this frame's delta already.
    CameraShakeComponent* running = _shakePool->try_get(entity);
    if (!running) return;
    const float delta = shared.Time.Delta;
    const float gain = running->NoiseData ? running->NoiseData->FrequencyGain : running->NoiseFrequencyGain;
    running->Time -= delta;
    // Noise time runs at its own rate: with a delta of 0.02 and a gain of 2 it falls by 0.04 while
    // Time falls by 0.02. Only Time ends the shake. Noise data, when present, overrides the
    // component's own gain.
    running->NoiseTime -= delta * gain;
    if (running->Time <= 0.0f) _shakePool->del(entity);
}

void CameraManagerSystem::UpdateSkyline() {
    const plat::CameraBrain& brain = *Brain();
    const plat::Camera* output = brain.output_camera();
    const plat::Transform& pose = brain.transform();
    plat::ecs::World& world = *_world;
    for (const Entity e : _skylines) {
        SkylineCameraComponent& skyline = _skylinePool->get(e);
        plat::Camera* camera = skyline.Camera.try_get();
        if (!camera) {
            _log.ErrorFormat("The skyline camera entity {0} has no camera", e);
            continue;
        }
        float x = skyline.XMultiplier;
        float y = skyline.YMultiplier;
        // A living provider overrides the multipliers stored in the component, so changes to its
        // values show in the next frame.
        if (SkylineCameraComponentProvider* provider = skyline.Provider.try_get()) {
            x = provider->Value().XMultiplier;
            y = provider->Value().YMultiplier;
        }
        const plat::Vec3 p = pose.position();
        // Scaling the position gives parallax: with both multipliers 0.5, a brain at (10, 4, 30)
        // puts the skyline camera at (5, 2, 0). Depth is fixed at 0.
        camera->transform().set_position(plat::Vec3(x * p.x, y * p.y, 0.0f));
        camera->transform().set_rotation(pose.rotation());
        if (output) MatchLens(*camera, *output);
        plat::ecs::Entity remembered = plat::ecs::kNoEntity;
        // The cameras are stacked when no skyline is remembered or the remembered entity is gone,
        // not in every frame. The entity is stored before stacking, so the missing CameraData
        // error is not repeated each frame.
        if (!_skyline.unpack(world, remembered)) {
            _skyline = world.pack(e);
            StackCameras();
        }
    }
}

// Writes the lens only when an input differs from the last match. The skyline's own field of view
// is among them, so a change made to it elsewhere is overwritten too.
void CameraManagerSystem::MatchLens(plat::Camera& skyline, const plat::Camera& output) {
    const MatchedLens& last = _lens;
    if (last.Skyline.try_get() == &skyline && last.OutputFieldOfView == output.field_of_view() &&
        last.OutputSensorHeight == output.sensor_size().y && last.SkylineSensorHeight == skyline.sensor_size().y &&
        last.FieldOfView == skyline.field_of_view())
        return;
    skyline.set_field_of_view(output.field_of_view());
    skyline.set_focal_length(output.focal_length());
    // The skyline's field of view is read back after both writes, not copied from the output, so
    // the next comparison holds even if the focal length setter altered it.
    _lens = MatchedLens{plat::Handle<plat::Camera>(skyline), output.field_of_view(), output.sensor_size().y,
                        skyline.sensor_size().y, skyline.field_of_view()};
}

void CameraManagerSystem::StackCameras() {
    plat::CameraData* base = nullptr;
    // With several skylines, the last one in the filter supplies the base camera.
    for (const Entity e : _skylines) base = _skylinePool->get(e).CameraData.try_get();
    if (!base) {
        _log.Error("The skyline camera has no CameraData: the render cameras are not stacked");
        return;
    }
    _stack.clear();
    for (const Entity e : _renderCameras) _stack.push_back(&_renderCameraPool->get(e));
    // The stable sort keeps filter order among equal priorities: A with 2, B with 1 and C with 1
    // become B, C, A.
    std::stable_sort(_stack.begin(), _stack.end(),
                     [](const CameraComponent* a, const CameraComponent* b) { return a->Priority < b->Priority; });
    for (CameraComponent* c : _stack) {
        if (plat::CameraData* data = c->CameraData.try_get();
            data && data->render_type != plat::CameraRenderType::Overlay)
            data->render_type = plat::CameraRenderType::Overlay;
        plat::Camera* camera = c->Camera.try_get();
        if (!camera) continue;
        const plat::Handle<plat::Camera> handle(camera);
        // Handles already in the base's stack keep their places and only new ones are appended, so
        // stacking again adds no duplicates.
        if (std::find(base->camera_stack.begin(), base->camera_stack.end(), handle) == base->camera_stack.end())
            base->camera_stack.push_back(handle);
    }
}

}  // namespace zarn::tubeway2
