/*
 * Picks a pickup for a spawn point and places it. PickupSpawn_Old waits for its time slot, then
 * either spawns its override pickup from the pool or hands over to PickupSpawnScheduler::Process.
 * Process writes position, parent, offset and theme into the actor's data container, which is how
 * the behaviours receive them. EvaluateBehaviours then offers one random number to the kinds in
 * list order, and the chosen kind's effects run on the same container. If no tag comes back, the
 * theme's fallback prefab is spawned instead. The total weight comes from on_enable, so that has
 * to run before the first draw.
 */
#include "level/legacy/pickups/pickup_spawn_scheduler.hpp"

#include "core/utils/saturating_add.hpp"
#include "level/legacy/actors/actor.hpp"
#include "level/legacy/actors/actor_container.hpp"
#include "level/legacy/behaviours/actor_behaviour.hpp"
#include "level/legacy/components/float_pass_data_old.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/generator/level_design_exception.hpp"
#include "level/legacy/generator/time_limiter.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/runner/runner_data.hpp"
#include "level/legacy/themes/theme_config_old.hpp"
#include "platform/base/console.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

void PickupSpawnScheduler::on_enable() {
    // Reset first, because a component can be enabled more than once and the weights would
    // otherwise add up again. Later edits to _spawnBehaviours do not reach the total until the
    // next enable.
    _weight = 0;
    for (const PickupSpawnData& kind : _spawnBehaviours) _weight = common::SaturatingAdd(_weight, kind.Weight);
    for (const PickupSpawnData& kind : _spawnBehaviours)
        if (gamecore::ActorBehaviour* behaviour = kind.Behaviour.try_get()) behaviour->Validate();
}

void PickupSpawnScheduler::Process(plat::Transform& parent, ThemeConfig_Old* theme, plat::Vec3 offset, bool setParent) {
    // The shared pointer keeps the actor, and so its data, alive for the whole call. Being
    // declared before the guard below, it is released only after the guard has cleared the entry.
    const std::shared_ptr<gamecore::Actor> actor = gamecore::ActorContainer::Get(_actorTag.Id());
    if (!actor)
        throw LevelDesignException(plat::format("PickupSpawnScheduler {0}: no actor is registered under _actorTag {1}",
                                                owner().name(), _actorTag.Id()));
    gamecore::DataContainer& data = actor->Data();
    gamecore::SceneObjectData& parentEntry = data.Get<gamecore::SceneObjectData>(_parentTag.Id());
    // Whatever happens on the way, the entry never keeps the spawn point: a later call would
    // destroy it.
    struct ClearOnExit {
        gamecore::SceneObjectData& entry;
        ~ClearOnExit() { entry.Value.reset(); }
    } clear{parentEntry};
    // An object still in the entry at this point was put there by someone else, since the guard
    // empties it on each exit. One already waiting for destruction is not destroyed twice.
    if (plat::SceneObject* held = parentEntry.Value.try_get(); held && !held->is_destroy_pending()) held->destroy();

    const plat::Vec3 parentPosition = parent.position();
    data.Get<gamecore::Vector3Data>(_positionTag.Id()).Value = parentPosition;
    parentEntry.Value = setParent ? plat::Handle<plat::SceneObject>(parent.owner()) : plat::Handle<plat::SceneObject>();
    // With a parent the offset stays local; without one it becomes a world position. For a parent
    // at (0, 0, 50) and an offset of (0, 1, 0), the entry holds (0, 1, 0) or (0, 1, 50).
    data.Get<gamecore::Vector3Data>(_offsetTag.Id()).Value = setParent ? offset : offset + parentPosition;
    data.Get<ThemeConfigData>().Value = theme;

    const gamecore::DataTag_Old found = EvaluateBehaviours(data, parentPosition);
    if (found.Id() != 0) {
        // The evaluation returns just a tag, so the kind is looked up again. Tags are expected to
        // be distinct: the first entry carrying the tag has its effects run.
        for (const PickupSpawnData& kind : _spawnBehaviours) {
            if (kind.PickupTag != found) continue;
            if (gamecore::ActorBehaviour* behaviour = kind.Behaviour.try_get())
                behaviour->ProcessEffects(data, FrameDeltaTime());
            break;
        }
        return;
    }
    const plat::SceneObject* fallback = theme ? theme->GetReferencedPrefab(_fallbackPickupTag) : nullptr;
    if (!fallback)
        throw LevelDesignException(
            plat::format("PickupSpawnScheduler {0}: the theme {1} has no template for the fallback pickup tag {2}",
                         owner().name(), theme ? theme->name() : std::string("(none)"), _fallbackPickupTag.Id()));
    // The fallback gets no entry in the last-spawned map, so it does not affect the distance
    // conditions of later calls.
    plat::SceneObject& instance = gamecore::PoolManager::Spawn(*fallback, data, &parent);
    instance.transform().set_local_position(offset);
}

// Offers the kinds in list order and stops at the first whose conditions pass. Each kind's values
// overwrite the previous kind's under the same tags, so the container ends up holding those of the
// last kind tried.
gamecore::DataTag_Old PickupSpawnScheduler::EvaluateBehaviours(gamecore::DataContainer& data,
                                                               const plat::Vec3& parentPosition) {
    plat::Engine* engine = plat::Engine::try_current();
    // Without an engine the draw is 0, the lowest value.
    std::int32_t r = engine ? engine->random().range(0, _weight) : 0;
    auto& lastSpawned = data.Get<FloatByTagData>().Value;
    gamecore::DataTag_Old result(0);
    for (const PickupSpawnData& kind : _spawnBehaviours) {
        data.Get<gamecore::IntData>(_randomTag.Id()).Value = r;
        data.Get<gamecore::IntData>(_weightTag.Id()).Value = kind.Weight;
        data.Get<gamecore::FloatData>(_minDistanceToPreviousTag.Id()).Value =
            static_cast<float>(kind.MinDistanceToPrevious);
        const auto last = lastSpawned.find(kind.PickupTag);
        // A kind that has not been spawned yet reads as last spawned at z 0.
        data.Get<gamecore::FloatData>(_lastSpawnedZTag.Id()).Value = last == lastSpawned.end() ? 0.0f : last->second;
        data.Get<gamecore::IntData>(_pickupTag.Id()).Value = kind.PickupTag.Id();
        gamecore::ActorBehaviour* behaviour = kind.Behaviour.try_get();
        // A kind without a live behaviour cannot win, but its weight is still subtracted below, in
        // step with the total that counted it.
        if (behaviour && behaviour->ProcessConditions(data, FrameDeltaTime())) {
            result = kind.PickupTag;
            // The z is recorded when the kind is chosen, before its effects run. A winner with tag
            // id 0 ends the search unrecorded, and Process then goes on to the fallback.
            if (result.Id() != 0) lastSpawned[result] = parentPosition.z;
            break;
        }
        // Moves the number into the next kind's range. With weights 3 and 5 and a draw of 4, the
        // first kind sees 4 against 3 and the second sees 1 against 5. If a kind is refused for
        // another reason the number can go negative: a draw of 1 gives the second kind -2.
        // Subtracting as doubles avoids integer overflow.
        r = common::TruncateToInt(static_cast<double>(r) - static_cast<double>(kind.Weight));
    }
    return result;
}

plat::async::Task<> PickupSpawn_Old::Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 /*offset*/,
                                           gamecore::ZarnRandomInstance& /*random*/, TimeLimiter& limiter) {
    // The component may be destroyed while the task is suspended, so the handle is tested before
    // any member is touched. The data and theme are used after the wait too, so the caller has to
    // keep them alive until then.
    const plat::Handle<PickupSpawn_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    if (_overridePickupTag.Id() != 0) {
        const plat::SceneObject* prefab = theme ? theme->GetReferencedPrefab(_overridePickupTag) : nullptr;
        // An override tag the theme cannot resolve leaves the point empty; the scheduler is not
        // asked.
        if (!prefab) co_return;
        plat::SceneObject& instance = gamecore::PoolManager::Spawn(*prefab, data, &transform());
        // Pooled copies keep their world pose, so the copy has to be moved onto the spawn point.
        instance.transform().set_local_position(plat::Vec3(0.0f));
        co_return;
    }
    PickupSpawnScheduler* scheduler = _spawnScheduler.try_get();
    if (!scheduler) {
        plat::ConsoleSink::instance().write(plat::LogSeverity::Warning, "PickupSpawn_Old",
                                            "PickupSpawn_Old " + owner().name() + " has no spawn scheduler");
        co_return;
    }
    // The scheduler works on the data of the actor under its own _actorTag, not on the container
    // passed to this method.
    scheduler->Process(transform(), theme, plat::Vec3(0.0f), true);
}

plat::async::Task<> PickupSpawn_Old::Despawn(TimeLimiter& limiter) {
    const plat::Handle<PickupSpawn_Old> self(this);
    co_await BaseLevelComponent_Old::Despawn(limiter);
    // The base despawn can suspend, so the component is checked again before its transform is
    // used.
    if (!self) co_return;
    for (plat::Transform* child : transform().children()) gamecore::PoolManager::Despawn(child->owner());
}

void PickupSpawnData::reflect(plat::TypeBuilder<PickupSpawnData>& t) {
    t.field("Behaviour", &PickupSpawnData::Behaviour)
        .field("Weight", &PickupSpawnData::Weight)
        .field("MinDistanceToPrevious", &PickupSpawnData::MinDistanceToPrevious)
        .field("PickupTag", &PickupSpawnData::PickupTag);
}

// _weight is left out because on_enable derives it from the kinds.
void PickupSpawnScheduler::reflect(plat::TypeBuilder<PickupSpawnScheduler>& t) {
    t.field("_actorTag", &PickupSpawnScheduler::_actorTag)
        .field("_spawnBehaviours", &PickupSpawnScheduler::_spawnBehaviours)
        .field("_spawnSelectedTag", &PickupSpawnScheduler::_spawnSelectedTag)
        .field("_randomTag", &PickupSpawnScheduler::_randomTag)
        .field("_weightTag", &PickupSpawnScheduler::_weightTag)
        .field("_minDistanceToPreviousTag", &PickupSpawnScheduler::_minDistanceToPreviousTag)
        .field("_lastSpawnedZTag", &PickupSpawnScheduler::_lastSpawnedZTag)
        .field("_pickupTag", &PickupSpawnScheduler::_pickupTag)
        .field("_positionTag", &PickupSpawnScheduler::_positionTag)
        .field("_parentTag", &PickupSpawnScheduler::_parentTag)
        .field("_offsetTag", &PickupSpawnScheduler::_offsetTag)
        .field("_fallbackPickupTag", &PickupSpawnScheduler::_fallbackPickupTag);
}

void PickupSpawn_Old::reflect(plat::TypeBuilder<PickupSpawn_Old>& t) {
    t.field("_spawnScheduler", &PickupSpawn_Old::_spawnScheduler)
        .field("_overridePickupTag", &PickupSpawn_Old::_overridePickupTag);
}

}  // namespace zarn::runner
