/*
 * Resolves a tag to a template of the active theme, places a pooled copy of it and keeps the
 * record until the node is despawned. Spawn appends to the list of instances, Despawn hands each
 * one back and empties the list, and TearDown works on the same records. Several spawns without a
 * despawn between them therefore add up.
 */
#include "level/content/themed_spawn.hpp"

#include <algorithm>

#include "level/model/level_generation_component.hpp"
#include "level/model/level_generation_data.hpp"
#include "level/model/pool/pool.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/configs/theme_config.hpp"

namespace zarn::tubeway2 {

common::DataTag ThemedSpawn::GetSpawnDataTag() const {
    common::DataTag tag = _dataTag;
    // The loop does not stop at the first match: if the second and the fourth entry both apply,
    // the fourth one's tag is used. Destroyed entries are passed over.
    for (const plat::Handle<ThemedSpawnOverride>& entry : _override)
        if (const ThemedSpawnOverride* override_ = entry.try_get(); override_ && override_->IsUseOverride())
            tag = override_->GetOverrideDataTag();
    return tag;
}

void ThemedSpawn::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                        LevelGenerationComponent& levelGenerationComponent) {
    ThemeConfig* theme = levelGenerationData.ThemeConfig.try_get();
    const common::DataTag tag = GetSpawnDataTag();
    const plat::SceneObject* prefab = theme ? theme->GetReferencedPrefab(tag) : nullptr;
    if (!prefab) {
        LogMissingThemedPrefab(theme, _dataTag, this);
    } else {
        // Recorded before its content spawns, so a failure there still returns it.
        _instances.push_back(ThemedInstance::Take(*prefab, tag, *theme, transform(), offset, levelGenerationComponent));
        // The reference from back() is used at once and not kept, since a later push_back may move
        // the records.
        _instances.back().SpawnContent(levelGenerationData, levelGenerationComponent);
    }
    // Runs in both cases, so a theme without the template costs the node its copy but not its
    // children.
    BaseLevelData::Spawn(offset, levelGenerationData, levelGenerationComponent);
}

void ThemedSpawn::Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) {
    BaseLevelData::Despawn(world, levelGenerationComponent);
    for (const ThemedInstance& instance : _instances) instance.Despawn(world, levelGenerationComponent);
    // Emptied so that a second despawn cannot return a copy or release a use twice.
    _instances.clear();
}

void ThemedSpawn::TearDown(plat::ecs::World& world, std::vector<plat::Handle<plat::SceneObject>>& objects) {
    BaseLevelData::TearDown(world, objects);
    // No generation is passed in here, so the pool is reached through the world's level generation
    // entities.
    auto& levels = world.pool<LevelGenerationComponent>();
    for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<LevelGenerationComponent>())) {
        const std::shared_ptr<Pool>& pool = levels.get(e).Pool;
        for (const ThemedInstance& instance : _instances) {
            if (std::find(objects.begin(), objects.end(), instance.Object) == objects.end()) continue;
            if (plat::SceneObject* object = instance.Object.try_get(); object && pool) pool->TearDown(*object);
            return;
        }
    }
}

void ThemedSpawn::reflect(plat::TypeBuilder<ThemedSpawn>& t) {
    // The placed instances are left out, being run-time state rather than authored data.
    t.field("_dataTag", &ThemedSpawn::_dataTag).field("_override", &ThemedSpawn::_override);
}

void ThemedDataPassedSpawn::reflect(plat::TypeBuilder<ThemedDataPassedSpawn>& t) {
    t.field("_floatPassedData", &ThemedDataPassedSpawn::_floatPassedData);
}

}  // namespace zarn::tubeway2
