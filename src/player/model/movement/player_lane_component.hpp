#pragma once

#include <cstdint>

#include "platform/base/math_types.hpp"
#include "player/model/movement/lanes.hpp"

namespace zarn::tubeway2 {

// The player's lane: Current is the lane it belongs to; while IsMoving it travels towards
// Target, and Direction, Distance and Progress follow its position. IsForced marks a change a
// hit imposed.
struct PlayerLaneComponent {
    bool IsMoving = false;
    bool IsForced = false;
    std::int32_t Current = 0;
    std::int32_t Target = 0;
    Lanes::Direction Direction = Lanes::Direction::None;
    float Distance = 0.0f;  // lateral distance to the target lane's centre
    float Progress = 0.0f;  // 0..1 over the last lane width

    // Recomputes Direction, Distance and Progress from the lateral position while moving.
    void Update(float x);
    void Update(const plat::Vec3& position) { Update(position.x); }
    // Stops in the lane; Target, Distance and Progress keep their values.
    void Reset(std::int32_t lane);

    // These make a new record and leave the given one unchanged.
    static PlayerLaneComponent Unmoving(std::int32_t currentLane);
    static PlayerLaneComponent MoveLeftFrom(const PlayerLaneComponent& lane);
    static PlayerLaneComponent MoveRightFrom(const PlayerLaneComponent& lane);
    static PlayerLaneComponent MoveDirectionFrom(const PlayerLaneComponent& lane, Lanes::Direction direction);
    // Back towards where the move came from; a record that is not moving (or has no direction)
    // stops in its current lane.
    static PlayerLaneComponent MoveOpposite(const PlayerLaneComponent& lane);
    static PlayerLaneComponent ForcedMoveTo(const PlayerLaneComponent& lane, std::int32_t targetLane);
};

}  // namespace zarn::tubeway2
