#pragma once

#include <memory>

#include "platform/ecs/entity.hpp"

namespace plat::ecs {
class World;
}

namespace zarn::tubeway2 {

class Pool;

// A scene component that puts its part of an object onto the entity made from that object.
// spawnPool is the pool the object came from; null for objects not spawned from one.
class IConvertToEntity {
public:
    virtual ~IConvertToEntity() = default;
    virtual void Convert(plat::ecs::Entity entity, plat::ecs::World& world, const std::shared_ptr<Pool>& spawnPool) = 0;
};

}  // namespace zarn::tubeway2
