#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/entity.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}
namespace plat::ecs {
class World;
}

namespace zarn::tubeway2 {

class Pool;

// Makes one entity from its object: each listed converter (a component of the object or of its
// descendants) adds its part, in list order.
class ConvertToEntity final : public plat::Component {
public:
    // InvalidOperationException, before any entity is made, when an entry is missing or is not
    // a converter.
    plat::ecs::Entity Convert(plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) const;

    // Authoring: lists every converter of the object (with includeChildren, of its subtree too)
    // in the engine's order.
    void LoadComponents(bool includeChildren);

    std::vector<plat::Handle<plat::Component>> ConvertToEntityComps;

    static void reflect(plat::TypeBuilder<ConvertToEntity>& t);
};

}  // namespace zarn::tubeway2
