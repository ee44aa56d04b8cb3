/*
 * Effects that set up and drive a runner actor through its data container. The controller effect
 * stores a weak handle that RaycastEffect later reads, so the cast does nothing until a controller
 * has been added. The two Process effects advance the records kept in the container, while the
 * lane and jump effects compute a value and write it at once. Despawning is the exception: it runs
 * as a coroutine that can outlast the Apply that started it.
 */
#include "level/legacy/runner/runner_effects.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "level/legacy/components/base_level_component_old.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/data_owner.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/generator/time_limiter.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/runner/collision_utility.hpp"
#include "level/legacy/services/task_utils.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/physics_world.hpp"

namespace zarn::runner {

namespace {

template <class T>
T& GetOrAdd(plat::SceneObject& object) {
    // Reusing a component keeps a repeated Apply from stacking a second one on the object.
    if (T* found = object.get_component<T>()) return *found;
    return object.add_component<T>();
}

// Null when the scene object is gone, so callers test the result before using it.
plat::SceneObject* SceneObjectOf(gamecore::DataContainer& data) {
    return data.Get<gamecore::SceneObjectData>().Value.try_get();
}

}  // namespace

void AddCharacterControllerColliderEffect::Apply(gamecore::DataContainer& data, float /*deltaTime*/) const {
    plat::SceneObject* object = SceneObjectOf(data);
    if (!object) return;
    auto& collider = GetOrAdd<RunnerCharacterControllerCollider>(*object);
    data.Get<CharacterControllerColliderData>().Value = plat::Handle<RunnerCharacterControllerCollider>(collider);
    collider.SetBottomSafeHeight(_bottomSafeHeight);
    const gamecore::DataOwner* owner = data.Find<gamecore::DataOwner>(-1);
    // Assigned even when there is no owner, so a reused recorder does not keep the actor of an
    // earlier Apply.
    collider.Actor = owner ? owner->Value.lock() : nullptr;
}

void AddCharacterControllerEffect::Apply(gamecore::DataContainer& data, float /*deltaTime*/) const {
    plat::SceneObject* object = SceneObjectOf(data);
    if (!object) return;
    auto& controller = GetOrAdd<plat::CharacterController>(*object);
    // The handle is refreshed on each Apply, and the values below overwrite those of a controller
    // that was already there.
    data.Get<CharacterControllerData>().Value = plat::Handle<plat::CharacterController>(controller);
    controller.set_radius(_radius);
    controller.set_height(_height);
    controller.set_slope_limit(_slopeLimit);
    controller.set_step_offset(_stepOffset);
    controller.set_skin_width(_skinWidth);
    controller.set_min_move_distance(_minMoveDistance);
    controller.set_center(_center);
}

void RaycastEffect::Apply(gamecore::DataContainer& data, float /*deltaTime*/) const {
    plat::CharacterController* controller = data.Get<CharacterControllerData>().Value.try_get();
    plat::Engine* engine = controller ? controller->engine() : nullptr;
    // Leaving here keeps the result of the previous cast, HitCount included.
    if (!engine) return;
    const plat::Vec3 p = controller->transform().position();
    const plat::Vec3 q = data.Get<gamecore::Vector3Data>(_lastPositionDataTag.Id()).Value;
    // The last step gives the cast its direction and length: from z = 1 to z = 1.3 the box sweeps
    // 0.3 forward, starting at the present position.
    const float distance = glm::distance(p, q);
    // No step, no direction: the box is tested where it stands.
    const plat::Vec3 direction = distance > 0.0f ? (p - q) / distance : plat::kForward;

    RaycastResult& result = data.Get<RaycastResultData>().Value;
    // The capacity is read once per container, so a later change of _hitCountPerFrame has no
    // effect on an existing result. A negative count makes an empty array.
    if (!result.HasHits) {
        const auto capacity = static_cast<std::size_t>(std::max<std::int32_t>(0, _hitCountPerFrame));
        result.Hits.assign(capacity, plat::RaycastHit{});
        result.Colliders.assign(capacity, {});
        result.HasHits = true;
    }
    const float height = controller->height();
    const float radius = controller->radius();
    // The centre is raised by half the height, which takes the controller's position to be at its
    // feet. Height 2 and radius 0.5 at y = 0 give a centre at y = 1 and extents of (0.25, 1,
    // 0.25).
    result.HitCount = plat::PhysicsWorld::of(*engine).box_cast(
        plat::Vec3(p.x, p.y + height * 0.5f, p.z), plat::Vec3(radius * 0.5f, height * 0.5f, radius * 0.5f), direction,
        result.Hits, plat::quat_identity(), distance, _raycastLayer);
    // Slots past HitCount are emptied, so no collider of an earlier cast lingers there. Hits
    // itself is not cleared, so its entries count only up to HitCount.
    for (std::size_t i = 0; i < result.Colliders.size(); ++i)
        result.Colliders[i] = static_cast<int>(i) < result.HitCount
                                  ? plat::Handle<plat::Collider>(result.Hits[i].collider)
                                  : plat::Handle<plat::Collider>();
}

void RandomLaneEffect::Apply(gamecore::DataContainer& data, float /*deltaTime*/) const {
    // The remaining lanes live in the effect, not the container, so everything this effect
    // instance is applied to draws from the same set. With _noRepeat and lanes -1, 0 and 1, three
    // applies use each once before the refill; the first draw after it may repeat the last one
    // before.
    if (_currentLanes.empty()) _currentLanes = _lanes;
    if (_currentLanes.empty()) return;  // no lanes authored
    plat::Engine* engine = plat::Engine::try_current();
    const int count = static_cast<int>(_currentLanes.size());
    const int index = engine ? engine->random().range(0, count) : 0;
    // A tag id of 0 means no forced lane. A forced lane does not skip the draw: with _noRepeat the
    // drawn entry is still used up.
    const std::int32_t lane = _forceLaneTag.Id() != 0 ? data.Get<gamecore::IntData>(_forceLaneTag.Id()).Value
                                                      : _currentLanes[static_cast<std::size_t>(index)];
    if (_noRepeat) _currentLanes.erase(_currentLanes.begin() + index);
    // The whole position is replaced, so y and z return to 0; lane -1 lands at x = -3.
    if (plat::SceneObject* object = SceneObjectOf(data))
        object->transform().set_position(plat::Vec3(3.0f * static_cast<float>(lane), 0.0f, 0.0f));
}

void FixedJumpVelocityEffect::Apply(gamecore::DataContainer& data, float /*deltaTime*/) const {
    // _multiplier scales a height read from the data, not the authored one.
    const float height = _jumpHeightTag.Id() != 0
                             ? _multiplier * data.Get<gamecore::FloatData>(_jumpHeightTag.Id()).Value
                             : _jumpHeightVaue;
    const float g = _gravityTag.Id() != 0 ? data.Get<gamecore::FloatData>(_gravityTag.Id()).Value : _gravity;
    const float sign = height >= 0.0f ? 1.0f : -1.0f;
    // The square root is the time to the peak, and gravity times that time is the launch speed.
    // Height 2.5 under gravity -20 gives sqrt(0.25) = 0.5 s and a speed of 10; height -2.5 gives
    // -10. Gravity has to be negative: with 0 or a positive value, a nonzero height gives NaN.
    data.Get<gamecore::FloatData>(_velocityYTag.Id()).Value = -(sign * g * std::sqrt(std::abs(height) * -2.0f / g));
}

void ProcessMagnetEffect::Apply(gamecore::DataContainer& data, float /*deltaTime*/) const {
    MagnetData& magnet = data.Get<MagnetData>();
    // Magnets run first so that a pull without delay already moves in the frame that finds it.
    data.Get<MagnetizerData>().Update(magnet);
    // Uses the engine's frame time, not the deltaTime argument, so applying the effect twice in a
    // frame advances the pulls twice.
    magnet.Update();
}

void ProcessCustomMotionEffect::Apply(gamecore::DataContainer& data, float /*deltaTime*/) const {
    data.Get<CustomMotionData>().Update();
}

namespace {

// The handle is taken by value, so it lives in the coroutine and does not depend on the effect. If
// the component's Despawn throws, the root is not returned to its pool.
plat::async::Task<> DespawnRoot(plat::Handle<plat::SceneObject> root) {
    if (!root) co_return;
    if (const plat::Handle<BaseLevelComponent_Old> component(root->get_component<BaseLevelComponent_Old>());
        component) {
        TimeLimiter limiter(1);
        co_await component->Despawn(limiter);
    }
    // Looked up again because the root may have been destroyed during the wait. A root without the
    // level component comes straight here.
    if (plat::SceneObject* object = root.try_get()) gamecore::PoolManager::Despawn(*object);
}

}  // namespace

void DespawnSceneObjectEffect::Apply(gamecore::DataContainer& /*data*/, float /*deltaTime*/) const {
    // Failures end up in TaskUtils, so the caller of Apply does not see them.
    gamecore::TaskUtils::Run(DespawnRoot(_root));
}

void AddCharacterControllerColliderEffect::reflect(plat::TypeBuilder<AddCharacterControllerColliderEffect>& t) {
    t.field("_bottomSafeHeight", &AddCharacterControllerColliderEffect::_bottomSafeHeight);
}

void AddCharacterControllerEffect::reflect(plat::TypeBuilder<AddCharacterControllerEffect>& t) {
    t.field("_slopeLimit", &AddCharacterControllerEffect::_slopeLimit)
        .field("_stepOffset", &AddCharacterControllerEffect::_stepOffset)
        .field("_skinWidth", &AddCharacterControllerEffect::_skinWidth)
        .field("_minMoveDistance", &AddCharacterControllerEffect::_minMoveDistance)
        .field("_center", &AddCharacterControllerEffect::_center)
        .field("_radius", &AddCharacterControllerEffect::_radius)
        .field("_height", &AddCharacterControllerEffect::_height);
}

void RaycastEffect::reflect(plat::TypeBuilder<RaycastEffect>& t) {
    t.field("_lastPositionDataTag", &RaycastEffect::_lastPositionDataTag)
        .field("_raycastLayer", &RaycastEffect::_raycastLayer)
        .field("_hitCountPerFrame", &RaycastEffect::_hitCountPerFrame);
}

// _currentLanes is left out: it is working state, refilled from _lanes.
void RandomLaneEffect::reflect(plat::TypeBuilder<RandomLaneEffect>& t) {
    t.field("_forceLaneTag", &RandomLaneEffect::_forceLaneTag)
        .field("_lanes", &RandomLaneEffect::_lanes)
        .field("_noRepeat", &RandomLaneEffect::_noRepeat);
}

void FixedJumpVelocityEffect::reflect(plat::TypeBuilder<FixedJumpVelocityEffect>& t) {
    t.field("_velocityYTag", &FixedJumpVelocityEffect::_velocityYTag)
        .field("_jumpHeightTag", &FixedJumpVelocityEffect::_jumpHeightTag)
        .field("_jumpHeightVaue", &FixedJumpVelocityEffect::_jumpHeightVaue)
        .field("_multiplier", &FixedJumpVelocityEffect::_multiplier)
        .field("_gravityTag", &FixedJumpVelocityEffect::_gravityTag)
        .field("_gravity", &FixedJumpVelocityEffect::_gravity);
}

void DespawnSceneObjectEffect::reflect(plat::TypeBuilder<DespawnSceneObjectEffect>& t) {
    t.field("_root", &DespawnSceneObjectEffect::_root);
}

}  // namespace zarn::runner
