/*
 * Places a pooled, theme-dependent copy for a tag and tracks it until despawn. Spawn resolves the
 * tag through the theme, takes the copy, spawns its content and the node, then tries to make an
 * entity of it. Copies that became entities are kept in _instancesEntities and the others in
 * _instances, and Despawn and TearDown walk both lists. Derived nodes can call SpawnFromDataTag
 * with a tag of their own choosing.
 */
#include "level/content/entity_themed_spawn_data.hpp"

#include <algorithm>

#include "level/model/conversion/convert_to_entity.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/level_generation_data.hpp"
#include "level/model/pool/pool.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/configs/theme_config.hpp"

namespace zarn::tubeway2 {

namespace {

bool Contains(const std::vector<plat::Handle<plat::SceneObject>>& objects,
              const plat::Handle<plat::SceneObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

void EntityThemedSpawnData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                                  LevelGenerationComponent& levelGenerationComponent) {
    SpawnFromDataTag(_dataTag, offset, levelGenerationData, levelGenerationComponent);
}

void EntityThemedSpawnData::SpawnFromDataTag(common::DataTag tag, const plat::Vec3& offset,
                                             const LevelGenerationData& levelGenerationData,
                                             LevelGenerationComponent& levelGenerationComponent) {
    ThemeConfig* theme = levelGenerationData.ThemeConfig.try_get();
    // A missing theme and a theme without this template end in the same branch, so theme can be
    // null when the error is logged.
    const plat::SceneObject* prefab = theme ? theme->GetReferencedPrefab(tag) : nullptr;
    if (!prefab) {
        LogMissingThemedPrefab(theme, tag);
        return;
    }
    const ThemedInstance instance =
        ThemedInstance::Take(*prefab, tag, *theme, transform(), offset, levelGenerationComponent);
    const ConvertToEntity* convert = instance.Object->get_component<ConvertToEntity>();
    if (!convert || !levelGenerationData.World) {
        // Without a converter or a world the copy stays a plain one. It is recorded before its
        // content spawns, so a throw there still leaves it for Despawn.
        _instances.push_back(instance);
        instance.SpawnContent(levelGenerationData, levelGenerationComponent);
        BaseLevelData::Spawn(offset, levelGenerationData, levelGenerationComponent);
        return;
    }
    try {
        instance.SpawnContent(levelGenerationData, levelGenerationComponent);
        BaseLevelData::Spawn(offset, levelGenerationData, levelGenerationComponent);
        plat::ecs::World& world = *levelGenerationData.World;
        // Conversion comes last, once the content and the node have spawned. A throw in any
        // earlier step therefore means no entity exists yet, and the copy is filed as a plain one
        // below.
        const plat::ecs::Entity entity = convert->Convert(world, levelGenerationComponent.Pool);
        _instancesEntities.push_back({world.pack(entity), instance});
    } catch (...) {
        // Kept, so that the despawn after the failure still returns it.
        _instances.push_back(instance);
        throw;
    }
}

void EntityThemedSpawnData::Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) {
    BaseLevelData::Despawn(world, levelGenerationComponent);
    for (const EntityInstance& recorded : _instancesEntities) {
        plat::ecs::Entity entity = plat::ecs::kNoEntity;
        // Unpacking fails once the entity has been deleted, for example when it was collected. Its
        // copy is then left alone here and only the use below is released.
        if (!world.is_destroyed() && recorded.Entity.unpack(world, entity)) {
            recorded.Instance.DespawnContent(world, levelGenerationComponent);
            world.del_entity(entity);
            // The entity's trigger component has returned the copy; this only catches a template
            // made without one. A collected (already deleted) entity's copy may be in use again.
            recorded.Instance.ReturnToPool(levelGenerationComponent);
        }
        // Runs for live and deleted entities alike, because each recorded instance holds a use of
        // its own.
        recorded.Instance.ReleaseUse();
    }
    _instancesEntities.clear();
    for (const ThemedInstance& instance : _instances) instance.Despawn(world, levelGenerationComponent);
    _instances.clear();
}

void EntityThemedSpawnData::TearDown(plat::ecs::World& world, std::vector<plat::Handle<plat::SceneObject>>& objects) {
    BaseLevelData::TearDown(world, objects);
    // TearDown is not given a generation component, so it looks for them in the world; when there
    // is none, only the base teardown takes effect.
    auto& levels = world.pool<LevelGenerationComponent>();
    for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<LevelGenerationComponent>())) {
        LevelGenerationComponent& level = levels.get(e);
        const auto tearDown = [&](const ThemedInstance& instance) {
            // Content is despawned for every recorded copy, but only copies whose object still
            // exists and is listed in objects go to the pool's teardown.
            instance.DespawnContent(world, level);
            if (plat::SceneObject* object = instance.Object.try_get();
                object && level.Pool && Contains(objects, instance.Object))
                level.Pool->TearDown(*object);
        };
        for (const EntityInstance& recorded : _instancesEntities) tearDown(recorded.Instance);
        for (const ThemedInstance& instance : _instances) tearDown(instance);
    }
}

void EntityThemedSpawnData::reflect(plat::TypeBuilder<EntityThemedSpawnData>& t) {
    t.field("_dataTag", &EntityThemedSpawnData::_dataTag);
}

}  // namespace zarn::tubeway2
