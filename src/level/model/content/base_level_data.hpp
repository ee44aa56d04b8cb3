#pragma once

#include <vector>

#include "platform/base/math_types.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}
namespace plat::ecs {
class World;
}

namespace zarn::tubeway2 {

class LevelGenerationData;
struct LevelGenerationComponent;

// A node of a level chunk's content tree. Spawning a node decides which of its children spawn,
// how often and where, handing an offset down the tree; despawning walks the tree again; a
// tear-down walk releases pooled content when pools are emptied. Every draw comes from the
// generation component's randomizer, so one seed builds one track.
//
// The base node shows itself and passes every call on to its children.
class BaseLevelData : public plat::Component {
public:
    // Shows the node and spawns every child with the same offset; empty entries are skipped.
    virtual void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                       LevelGenerationComponent& levelGenerationComponent);
    // Hides the node and despawns every child; empty entries are reported and skipped.
    virtual void Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent);
    // Tears every child down; the node's own object is left as it is.
    virtual void TearDown(plat::ecs::World& world, std::vector<plat::Handle<plat::SceneObject>>& objects);

    // Authored child nodes in spawn order; entries may be empty.
    std::vector<plat::Handle<BaseLevelData>> _children;
    // Authored; read by no operation.
    plat::Handle<BaseLevelData> _despawnHandler;

    static void reflect(plat::TypeBuilder<BaseLevelData>& t);

protected:
    void Show();
    void Hide();
    void SpawnChild(BaseLevelData* child, const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                    LevelGenerationComponent& levelGenerationComponent);
    void DespawnChild(const plat::Handle<BaseLevelData>& child, plat::ecs::World& world,
                      LevelGenerationComponent& levelGenerationComponent);
    void TearDownChild(const plat::Handle<BaseLevelData>& child, plat::ecs::World& world,
                       std::vector<plat::Handle<plat::SceneObject>>& objects);
    // "Missing child component in <name>" on the level-generation channel.
    void WarnMissingChild() const;
};

}  // namespace zarn::tubeway2
