#pragma once

#include <cstdint>

namespace plat::ecs {

class World;

// An entity is an index into its world; -1 means none.
using Entity = std::int32_t;
inline constexpr Entity kNoEntity = -1;

// An entity id with the generation it had when packed. It unpacks only while that same
// incarnation is alive, so a stale handle never resolves to a recycled id.
// Default-constructed (0, 0) is "none": generation 0 is never alive.
struct PackedEntity {
    std::int32_t id = 0;
    std::int32_t gen = 0;

    bool unpack(const World& world, Entity& entity) const noexcept;
    friend bool operator==(const PackedEntity&, const PackedEntity&) = default;
};

// A packed entity that also remembers its world. The world must outlive the handle;
// a destroyed (but not yet destructed) world makes it fail to unpack.
struct PackedEntityWithWorld {
    World* world = nullptr;
    std::int32_t id = 0;
    std::int32_t gen = 0;

    bool unpack(Entity& entity) const noexcept;
    bool unpack(World*& out_world, Entity& entity) const noexcept;
    friend bool operator==(const PackedEntityWithWorld&, const PackedEntityWithWorld&) = default;
};

}  // namespace plat::ecs
