#include "player/movement/player_movement_position_changed_system.hpp"

#include <glm/geometric.hpp>

#include "platform/base/math.hpp"
#include "player/model/events/position_changed_event.hpp"

namespace zarn::tubeway2 {

void PlayerMovementPositionChangedSystem::init(plat::ecs::Systems&) { _previous.Clear(); }

void PlayerMovementPositionChangedSystem::run(plat::ecs::Systems&) {
    RunData& run = *_shared->Run;
    for (const plat::ecs::Entity e : _players) {
        const plat::ecs::PackedEntity packed = _world->pack(e);
        const plat::Vec3 p = _position->get(e).ToVector();
        const plat::Vec3 previous = _previous.Has(packed) ? _previous.Get(packed) : p;
        _previous.Set(packed, p);
        // The run keeps the exact sum; rounding each frame's movement instead would lose all
        // of it at high frame rates.
        run.DistanceRanUnrounded += p.z - previous.z;
        run.DistanceRan = static_cast<std::int32_t>(plat::round_half_even(run.DistanceRanUnrounded));
        const plat::Vec3 offset = p - previous;
        if (glm::dot(offset, offset) > plat::kFloatEpsilon) _shared->Events.Push(PositionChangedEvent{offset});
    }
}

}  // namespace zarn::tubeway2
