#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat::ecs {
class World;
}

namespace zarn::tubeway2 {

class LevelGenerationData;
struct LevelGenerationComponent;
class ThemeConfig;

// A pooled copy of a theme's template placed by a themed node, with the use it holds on the
// theme. The use is released on the theme of the chain that lent the template (the one its
// lookup counted the use on), so neither a theme switch in between nor a child theme unloaded
// before its parent can move the count onto another theme.
struct ThemedInstance {
    plat::Handle<plat::SceneObject> Object;
    common::DataTag Tag;
    plat::Handle<ThemeConfig> Theme;

    // A copy of prefab, which theme (or an ancestor) lends for the tag, from the generation's pool,
    // under parent at the local offset.
    static ThemedInstance Take(const plat::SceneObject& prefab, common::DataTag tag, ThemeConfig& theme,
                               plat::Transform& parent, const plat::Vec3& offset, LevelGenerationComponent& level);

    // The copy's own content, at the zero offset; nothing when it has none.
    void SpawnContent(const LevelGenerationData& data, LevelGenerationComponent& level) const;
    void DespawnContent(plat::ecs::World& world, LevelGenerationComponent& level) const;
    void ReturnToPool(LevelGenerationComponent& level) const;
    void ReleaseUse() const;
    // All three of the above, in that order.
    void Despawn(plat::ecs::World& world, LevelGenerationComponent& level) const;
};

// "Could not find Prefab to instantiate using Theme config <theme> and <tag>", followed by
// " in <root> <node>" when the node is named, on the level-generation channel.
void LogMissingThemedPrefab(const ThemeConfig* theme, common::DataTag tag, const plat::Component* node = nullptr);

}  // namespace zarn::tubeway2
