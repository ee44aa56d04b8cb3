/*
 * Carries one themed copy from the pool to its place under a parent and back again. Take fills the
 * record with the copy, its tag and the theme that holds the use; the other methods undo or extend
 * that step through handles, so a copy or theme destroyed in the meantime turns the matching step
 * into a no-op.
 */
#include "level/content/themed_instance.hpp"

#include <string>

#include "core/log/logs.hpp"
#include "level/model/content/base_level_data.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/pool/pool.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "presentation/model/configs/theme_config.hpp"

namespace zarn::tubeway2 {

ThemedInstance ThemedInstance::Take(const plat::SceneObject& prefab, common::DataTag tag, ThemeConfig& theme,
                                    plat::Transform& parent, const plat::Vec3& offset,
                                    LevelGenerationComponent& level) {
    if (!level.Pool) throw plat::InvalidOperationException("The level generation has no pool for " + prefab.name());
    plat::SceneObject& object = level.Pool->Spawn(prefab, &parent);
    object.transform().set_local_position(offset);
    // The use is counted on whichever theme of the chain lent the template, so that theme is
    // recorded; the theme passed in stands in when the chain names no supplier.
    ThemeConfig* supplier = theme.SupplierOf(tag);
    return ThemedInstance{object, tag, supplier ? supplier : &theme};
}

void ThemedInstance::SpawnContent(const LevelGenerationData& data, LevelGenerationComponent& level) const {
    // The offset is zero because Take has already moved the copy itself.
    if (BaseLevelData* node = Object ? Object->get_component<BaseLevelData>() : nullptr)
        node->Spawn(plat::Vec3(0.0f), data, level);
}

void ThemedInstance::DespawnContent(plat::ecs::World& world, LevelGenerationComponent& level) const {
    if (BaseLevelData* node = Object ? Object->get_component<BaseLevelData>() : nullptr) node->Despawn(world, level);
}

void ThemedInstance::ReturnToPool(LevelGenerationComponent& level) const {
    if (plat::SceneObject* object = Object.try_get(); object && level.Pool) level.Pool->Despawn(*object);
}

void ThemedInstance::ReleaseUse() const {
    // Without the theme there is no count left to lower, so an unloaded one is passed over.
    if (ThemeConfig* theme = Theme.try_get()) theme->DespawnReferencedPrefab(Tag);
}

void ThemedInstance::Despawn(plat::ecs::World& world, LevelGenerationComponent& level) const {
    // The content is despawned while the copy is still out of the pool, so that the next taker
    // does not receive a copy with old content under it.
    DespawnContent(world, level);
    ReturnToPool(level);
    ReleaseUse();
}

void LogMissingThemedPrefab(const ThemeConfig* theme, common::DataTag tag, const plat::Component* node) {
    const std::string themeName = theme ? theme->name() : std::string("(none)");
    if (node)
        common::Logs::LevelGeneration().ErrorFormat(
            "Could not find Prefab to instantiate using Theme config {0} and {1} in {2} {3}", themeName, tag.ToString(),
            node->transform().root().scene_object().name(), node->owner().name());
    else
        common::Logs::LevelGeneration().ErrorFormat(
            "Could not find Prefab to instantiate using Theme config {0} and {1}", themeName, tag.ToString());
}

}  // namespace zarn::tubeway2
