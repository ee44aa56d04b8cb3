/*
 * Implements two effects that act on the container they are applied to. The bonus burst resolves
 * its template, then a launch point, then the magnet actor, and hands its pooled objects to that
 * actor's magnet and motion data; the callbacks capture by value because they may run after Apply
 * has returned. The stacked-object effect edits a list shared by its instances, then publishes the
 * top in the given container. Another container's entry under the same tag stays as it was until
 * the effect is applied there.
 */
#include "level/legacy/pickups/pickup_effects.hpp"

#include <algorithm>
#include <memory>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/actors/actor_container.hpp"
#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/data_owner.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/generator/level_design_exception.hpp"
#include "level/legacy/pickups/pickup_to_process.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/runner/runner_data.hpp"
#include "level/legacy/themes/theme_config_old.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/physics/collider.hpp"

namespace zarn::runner {

void BonusFeverSpawnEffect::Apply(gamecore::DataContainer& data, float /*deltaTime*/) const {
    const std::shared_ptr<gamecore::Actor> themeActor = gamecore::ActorContainer::Get(_themeActorTag.Id());
    const ThemeConfig_Old* theme = themeActor ? themeActor->Data().Get<ThemeConfigData>().Value : nullptr;
    const plat::SceneObject* prefab = theme ? theme->GetReferencedPrefab(_spawnTag) : nullptr;
    // A missing theme actor, an unset theme and a theme without the template all end up here,
    // before anything has been spawned.
    if (!prefab)
        throw LevelDesignException(plat::format("BonusFeverSpawnEffect on {0}: no theme template for the spawn tag {1}",
                                                owner().name(), _spawnTag.Id()));
    plat::SceneObject* self = data.Get<gamecore::SceneObjectData>().Value.try_get();
    if (!self) return;

    _hits.clear();
    if (const RunnerCharacterControllerCollider* collider = data.Get<CharacterControllerColliderData>().Value.try_get())
        collider->GetHits(_hits);
    plat::Vec3 base = self->transform().position();
    // The burst starts at the first hit object. Without hits it starts 3 units ahead of the
    // container's own object; if there was a hit but its object is gone, it starts at the own
    // object's position, without the 3 units.
    const plat::SceneObject* firstHit = _hits.empty() ? nullptr : _hits.front().SceneObject.try_get();
    if (_hits.empty()) base.z += 3.0f;
    else if (firstHit) base = firstHit->transform().position();
    _hits.clear();

    const std::shared_ptr<gamecore::Actor> magnetActor = gamecore::ActorContainer::Get(_magnetTag.Id());
    // Without the magnet actor nothing is spawned: its data would have to move the objects. The
    // shared_ptr keeps the actor alive while the loop uses references into its data.
    if (!magnetActor) return;
    MagnetData& magnet = magnetActor->Data().Get<MagnetData>();
    CustomMotionData& motion = magnetActor->Data().Get<CustomMotionData>();
    plat::Transform& target = self->transform();
    // The collecting container is reached through its actor, held weakly: a pull may outlive it.
    const gamecore::DataOwner* owner = data.Find<gamecore::DataOwner>(-1);
    const std::weak_ptr<gamecore::Actor> collector = owner ? owner->Value : std::weak_ptr<gamecore::Actor>();

    plat::GlobalRandom& random = plat::Engine::current().random();
    for (std::int32_t n = 0; n < _spawnCount; ++n) {
        const float u = random.range(-1.0f, 1.0f);
        // Unlike y and z, x ignores base: it is a world position within 3 units of the offset
        // stored in the container, so an offset of 1 gives -2 to 4. With the default distances and
        // base.z at 50, z falls between 60 and 80.
        const float x = u * 3.0f + data.Get<gamecore::FloatData>(_worldOffsetXTag.Id()).Value;
        const float y = base.y + random.range(0.0f, _maxSpawnHeight);
        const float z = base.z + random.range(_minSpawnDistance, _maxSpawnDistance);
        const plat::Vec3 spawnPoint(x, y, z);

        plat::SceneObject& instance = gamecore::PoolManager::Spawn(*prefab, data);
        instance.transform().set_position(spawnPoint);
        magnet.Add(instance.transform(), target, _magnetSpeed, _spawnDuration, [collector](plat::Transform& arrived) {
            // An object that was deactivated on the way does not count as collected, nor does one
            // whose collector is gone or that has no collider. What gets added is the object
            // holding the collider, which may be a child of the spawned one.
            if (!arrived.owner().active_in_hierarchy()) return;
            const std::shared_ptr<gamecore::Actor> actor = collector.lock();
            if (!actor) return;
            if (const plat::Collider* collider = arrived.owner().get_component_in_children<plat::Collider>())
                actor->Data().Get<PickupToProcessData>().Value.AddPickup(collider->owner());
        });
        // The object stood at spawnPoint while it was added to the magnet; it goes back to base so
        // that the outward flight starts there.
        instance.transform().set_position(base);
        motion.Add(
            instance.transform(),
            [spawnPoint, base](plat::Transform& moved, float t) {
                // The share of the way still to go shrinks as a square, so the flight starts fast
                // and slows down. From z 50 to 70, t = 0 gives 50, t = 0.5 gives 70 - 20 * 0.25 =
                // 65, and t = 1 gives 70.
                const float back = std::clamp((1.0f - t) * (1.0f - t), 0.0f, 1.0f);
                moved.set_position(spawnPoint + (base - spawnPoint) * back);
            },
            _spawnDuration);
    }
}

void TagStackedObjectEffect::Apply(gamecore::DataContainer& data, float /*deltaTime*/) const {
    auto& stack = _gameObjects[_dataTag];
    // Destroyed objects go first, so that the top published below is a live one.
    std::erase_if(stack, [](const plat::Handle<plat::SceneObject>& entry) { return !entry; });
    if (_add) {
        if (_sceneObject) stack.push_back(_sceneObject);
    } else {
        const auto found = std::find(stack.begin(), stack.end(), _sceneObject);
        // Removal takes the oldest matching entry and everything beneath it: taking B from [A, B,
        // C] leaves [C], and C stays on top. An object that is not in the stack changes nothing.
        if (found != stack.end()) stack.erase(stack.begin(), found + 1);
    }
    // Asked before Get, which creates a missing entry; afterwards Find would succeed either way
    // and the placeholder could not be told from an object that was already published.
    const bool made = data.Find<gamecore::SceneObjectData>(_dataTag.Id()) == nullptr;
    gamecore::SceneObjectData& entry = data.Get<gamecore::SceneObjectData>(_dataTag.Id());
    // A new entry's own placeholder object would be left behind once overwritten.
    if (made)
        if (plat::SceneObject* placeholder = entry.Value.try_get()) placeholder->destroy();
    if (!stack.empty()) {
        entry.Value = stack.back();
        // The entry merely points at an object that the shared stack also lists, so the container
        // must not destroy it on tear-down.
        entry.DestroyOnTearDown = false;
    } else {
        entry.Value.reset();
    }
}

const std::vector<plat::Handle<plat::SceneObject>>* TagStackedObjectEffect::Stack(const gamecore::DataTag_Old& tag) {
    const auto found = _gameObjects.find(tag);
    // Null means the tag has had no stack since the last reset; a stack that has run empty comes
    // back as an empty vector. The pointer leads into the shared map, so later Apply calls change
    // what it shows and ResetStacks invalidates it.
    if (found == _gameObjects.end()) return nullptr;
    std::erase_if(found->second, [](const plat::Handle<plat::SceneObject>& entry) { return !entry; });
    return &found->second;
}

void BonusFeverSpawnEffect::reflect(plat::TypeBuilder<BonusFeverSpawnEffect>& t) {
    // The authored settings are listed here; _hits stays out because it is static scratch that
    // holds nothing between calls.
    t.field("_themeActorTag", &BonusFeverSpawnEffect::_themeActorTag)
        .field("_spawnTag", &BonusFeverSpawnEffect::_spawnTag)
        .field("_worldOffsetXTag", &BonusFeverSpawnEffect::_worldOffsetXTag)
        .field("_spawnCount", &BonusFeverSpawnEffect::_spawnCount)
        .field("_minSpawnDistance", &BonusFeverSpawnEffect::_minSpawnDistance)
        .field("_maxSpawnDistance", &BonusFeverSpawnEffect::_maxSpawnDistance)
        .field("_maxSpawnHeight", &BonusFeverSpawnEffect::_maxSpawnHeight)
        .field("_magnetTag", &BonusFeverSpawnEffect::_magnetTag)
        .field("_spawnDuration", &BonusFeverSpawnEffect::_spawnDuration)
        .field("_magnetSpeed", &BonusFeverSpawnEffect::_magnetSpeed);
}

void TagStackedObjectEffect::reflect(plat::TypeBuilder<TagStackedObjectEffect>& t) {
    // The stacks are not registered: they are static run-time state, built up by Apply.
    t.field("_sceneObject", &TagStackedObjectEffect::_sceneObject)
        .field("_dataTag", &TagStackedObjectEffect::_dataTag)
        .field("_add", &TagStackedObjectEffect::_add);
}

}  // namespace zarn::runner
