/*
 * Walks a content tree from parent to child in three passes: spawning shows a node before its
 * children spawn, despawning hides it before they despawn, and tearing down only recurses.
 * Children are reached through virtual methods, so a derived node can change what happens in its
 * own subtree while its parent stays the same. Handles are resolved on each visit, so an empty
 * entry is noticed before it is followed.
 */
#include "level/model/content/base_level_data.hpp"

#include "core/log/logs.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void BaseLevelData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                          LevelGenerationComponent& levelGenerationComponent) {
    Show();
    // An empty entry becomes null here and SpawnChild drops it without a warning, unlike the other
    // two walks.
    for (const plat::Handle<BaseLevelData>& child : _children)
        SpawnChild(child.try_get(), offset, levelGenerationData, levelGenerationComponent);
}

void BaseLevelData::Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) {
    Hide();
    for (const plat::Handle<BaseLevelData>& child : _children) DespawnChild(child, world, levelGenerationComponent);
}

void BaseLevelData::TearDown(plat::ecs::World& world, std::vector<plat::Handle<plat::SceneObject>>& objects) {
    // The base adds nothing to the list and only passes it down, so its entries come from
    // overrides deeper in the tree.
    for (const plat::Handle<BaseLevelData>& child : _children) TearDownChild(child, world, objects);
}

void BaseLevelData::Show() { owner().set_active(true); }

void BaseLevelData::Hide() { owner().set_active(false); }

void BaseLevelData::SpawnChild(BaseLevelData* child, const plat::Vec3& offset,
                               const LevelGenerationData& levelGenerationData,
                               LevelGenerationComponent& levelGenerationComponent) {
    if (child) child->Spawn(offset, levelGenerationData, levelGenerationComponent);
}

void BaseLevelData::DespawnChild(const plat::Handle<BaseLevelData>& child, plat::ecs::World& world,
                                 LevelGenerationComponent& levelGenerationComponent) {
    if (BaseLevelData* node = child.try_get()) node->Despawn(world, levelGenerationComponent);
    else WarnMissingChild();
}

void BaseLevelData::TearDownChild(const plat::Handle<BaseLevelData>& child, plat::ecs::World& world,
                                  std::vector<plat::Handle<plat::SceneObject>>& objects) {
    if (BaseLevelData* node = child.try_get()) node->TearDown(world, objects);
    else WarnMissingChild();
}

void BaseLevelData::WarnMissingChild() const {
    common::Logs::LevelGeneration().Warning("Missing child component in " + owner().name());
}

void BaseLevelData::reflect(plat::TypeBuilder<BaseLevelData>& t) {
    t.field("_children", &BaseLevelData::_children).field("_despawnHandler", &BaseLevelData::_despawnHandler);
}

}  // namespace zarn::tubeway2
