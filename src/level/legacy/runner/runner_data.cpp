/*
 * Advances pulls, magnets and timed motions frame by frame. MagnetizerData finds candidates and
 * hands them to MagnetData, which moves each one until it arrives and is despawned;
 * CustomMotionData runs caller-supplied motions on the same pattern. Both timed loops walk from
 * the back, so an erased entry does not shift the ones still to visit, and whatever a callback
 * appends waits for the next update. Finished entries leave their list before their completion
 * callback runs, which lets that callback add new work.
 */
#include "level/legacy/runner/runner_data.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/actors/actor_container.hpp"
#include "level/legacy/affectors/magnetizable_affector.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::runner {

float FrameDeltaTime() {
    const plat::Engine* engine = plat::Engine::try_current();
    return engine ? engine->time().delta : 0.0f;
}

void MagnetData::Add(plat::Transform& object, plat::Transform& target, float speed, float delay,
                     TransformCallback onComplete) {
    // _active holds the ids of the objects in _magnetized, so a duplicate is found without a
    // search. The two must change together, or an object could not be pulled again.
    if (!_active.insert(object.instance_id()).second) return;
    MagnetizedData& entry = _magnetized.emplace_back();
    entry.Object = plat::Handle<plat::Transform>(object);
    entry.StartPosition = object.position();
    entry.Target = plat::Handle<plat::Transform>(target);
    entry.TargetPosition = target.position();
    entry.Delay = delay;
    // Fixed here, even if the target moves later: 9 units at speed 22.5 take 0.4 s.
    entry.Duration = glm::distance(entry.StartPosition, entry.TargetPosition) / speed;
    entry.OnComplete = std::move(onComplete);
}

bool MagnetData::IsPulled(const plat::Transform& object) const { return _active.contains(object.instance_id()); }

void MagnetData::Update() { Update(FrameDeltaTime()); }

void MagnetData::Update(float deltaTime) {
    for (std::size_t i = _magnetized.size(); i-- > 0;) {
        if (i >= _magnetized.size()) continue;  // a callback took entries away
        MagnetizedData& entry = _magnetized[i];
        plat::Transform* object = entry.Object.try_get();
        if (!object) {
            // The object can no longer be asked for its id, so the handle supplies it.
            _active.erase(entry.Object.instance_id());
            _magnetized.erase(_magnetized.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The frame that uses up the delay does not move the object, and its surplus is not
        // carried over: with a delay of 0.05 and frames of 0.03, the pull starts in the third.
        if (entry.Delay > 0.0f) {
            entry.Delay -= deltaTime;
            continue;
        }
        // A pull of no length (already at the target, or an infinite speed) arrives at once,
        // paused frames included: 0 / 0 would never get there.
        if (entry.Duration > 0.0f) entry.Delta += deltaTime / entry.Duration;
        else entry.Delta = 1.0f;
        // A target that is gone leaves its last position as the destination.
        if (const plat::Transform* target = entry.Target.try_get()) entry.TargetPosition = target->position();
        // Squaring gives the ease-in: halfway through the time the object has covered a quarter of
        // the way. The clamp stops a long last frame from overshooting.
        const float eased = std::clamp(entry.Delta * entry.Delta, 0.0f, 1.0f);
        object->set_position(entry.StartPosition + (entry.TargetPosition - entry.StartPosition) * eased);
        if (!(entry.Delta >= 1.0f)) continue;

        // The callback and handle are taken out first because erasing ends the life of entry.
        TransformCallback onComplete = std::move(entry.OnComplete);
        const plat::Handle<plat::Transform> handle = entry.Object;
        _active.erase(handle.instance_id());
        _magnetized.erase(_magnetized.begin() + static_cast<std::ptrdiff_t>(i));
        if (onComplete) onComplete(*object);
        // Resolved again, since the callback may have destroyed the object.
        if (plat::Transform* arrived = handle.try_get()) gamecore::PoolManager::Despawn(arrived->owner());
    }
}

// Pulled objects stay where they are: no callback runs and nothing is despawned.
void MagnetData::TearDown() {
    _magnetized.clear();
    _active.clear();
}

void MagnetizerData::Add(const gamecore::DataTag_Old& tag, const gamecore::DataTag_Old& owner,
                         std::shared_ptr<const MagnetShape> shape) {
    // The first magnet under a tag wins; changing its shape or owner takes a Remove first.
    if (Contains(tag)) return;
    _magnetizers.emplace_back(tag.Id(), Magnetizer{owner, std::move(shape)});
}

void MagnetizerData::Remove(const gamecore::DataTag_Old& tag) {
    std::erase_if(_magnetizers, [&](const auto& entry) { return entry.first == tag.Id(); });
}

bool MagnetizerData::Contains(const gamecore::DataTag_Old& tag) const {
    return std::any_of(_magnetizers.begin(), _magnetizers.end(),
                       [&](const auto& entry) { return entry.first == tag.Id(); });
}

void MagnetizerData::Update(MagnetData& magnetData) {
    for (std::size_t i = 0; i < _magnetizers.size(); ++i) {
        // The copy shares ownership of the shape, so it outlives a change to the list during the
        // call. A magnet whose shape, owner or object is missing is skipped for this update but
        // stays listed.
        const Magnetizer magnetizer = _magnetizers[i].second;
        if (!magnetizer.Shape) continue;
        const std::shared_ptr<gamecore::Actor> owner = gamecore::ActorContainer::Get(magnetizer.Owner.Id());
        if (!owner) continue;
        plat::SceneObject* object = owner->Data().Get<gamecore::SceneObjectData>().Value.try_get();
        if (!object) continue;
        MagnetizableAffector::Magnetize(magnetData, object->transform(), *magnetizer.Shape, Speed);
    }
}

void CustomMotionData::Add(plat::Transform& instance, std::function<void(plat::Transform&, float)> onUpdate,
                           float duration, TransformCallback onComplete, TransformCallback onTearDown) {
    // Unlike pulls, motions are not checked for duplicates: one transform may carry several at
    // once.
    auto motion = std::make_unique<CustomMotion>();
    motion->Duration = duration;
    motion->Instance = plat::Handle<plat::Transform>(instance);
    motion->OnUpdate = std::move(onUpdate);
    motion->OnComplete = std::move(onComplete);
    motion->OnTearDown = std::move(onTearDown);
    _motions.push_back(std::move(motion));
}

void CustomMotionData::Update() { Update(FrameDeltaTime()); }

void CustomMotionData::Update(float deltaTime) {
    // Compares the pointer as well as the index, so that a list changed by a callback does not
    // lose the wrong motion.
    const auto removeAt = [this](std::size_t i, const CustomMotion* motion) {
        if (i < _motions.size() && _motions[i].get() == motion)
            _motions.erase(_motions.begin() + static_cast<std::ptrdiff_t>(i));
    };
    for (std::size_t i = _motions.size(); i-- > 0;) {
        if (i >= _motions.size()) continue;
        CustomMotion* motion = _motions[i].get();
        plat::Transform* instance = motion->Instance.try_get();
        // The motion is dropped without OnComplete or OnTearDown, as both need the transform.
        if (!instance) {
            removeAt(i, motion);
            continue;
        }
        motion->CurrentDuration += deltaTime;
        // A motion of no duration is done at its first update (0 / 0 is no progress).
        const float progress = motion->Duration > 0.0f ? motion->CurrentDuration / motion->Duration : 1.0f;
        // With a duration of 2 and frames of 0.75, OnUpdate sees 0.375, 0.75 and 1.125, and the
        // motion then completes.
        if (motion->OnUpdate) motion->OnUpdate(*instance, progress);
        // OnUpdate may have removed this motion, so only its address is compared before it is read
        // again.
        if (i >= _motions.size() || _motions[i].get() != motion) continue;
        if (!(motion->Duration <= motion->CurrentDuration)) continue;
        TransformCallback onComplete = std::move(motion->OnComplete);
        const plat::Handle<plat::Transform> handle = motion->Instance;
        removeAt(i, motion);
        if (plat::Transform* done = handle.try_get(); done && onComplete) onComplete(*done);
    }
}

void CustomMotionData::TearDown() {
    // The callbacks run over a local list, so one that adds a motion cannot disturb the loop.
    std::vector<std::unique_ptr<CustomMotion>> motions = std::move(_motions);
    _motions.clear();
    for (const std::unique_ptr<CustomMotion>& motion : motions)
        if (plat::Transform* instance = motion->Instance.try_get(); instance && motion->OnTearDown)
            motion->OnTearDown(*instance);
}

}  // namespace zarn::runner
