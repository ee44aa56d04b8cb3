/*
 * Builds and updates lane records. The factories return a fresh record for the caller to store,
 * Update then follows the lateral position, and Reset ends the move. Current changes only through
 * Reset, so it names the old lane throughout a move.
 */
#include "player/model/movement/player_lane_component.hpp"

#include <algorithm>
#include <cmath>

namespace zarn::tubeway2 {

namespace {

// Distance and Progress stay 0 until the first Update.
PlayerLaneComponent Moving(std::int32_t current, std::int32_t target, Lanes::Direction direction, bool forced) {
    PlayerLaneComponent lane;
    lane.IsMoving = true;
    lane.IsForced = forced;
    lane.Current = current;
    lane.Target = target;
    lane.Direction = direction;
    return lane;
}

}  // namespace

void PlayerLaneComponent::Update(float x) {
    if (!IsMoving) return;
    const float toTarget = Lanes::Center(Target) - x;
    // Recomputed from the position, so it flips if the player overshoots the target's centre.
    Direction = Lanes::DirectionOf(toTarget);
    Distance = std::abs(toTarget);
    // For Target 1 (centre 3) and x = 1, Distance is 2 and Progress 1 - 2/3, about 0.33. The clamp
    // holds Progress at 0 while the target is more than one lane away.
    Progress = 1.0f - std::clamp(Distance, 0.0f, Lanes::Width) / Lanes::Width;
}

void PlayerLaneComponent::Reset(std::int32_t lane) {
    IsMoving = false;
    IsForced = false;
    Current = lane;
    Direction = Lanes::Direction::None;
}

PlayerLaneComponent PlayerLaneComponent::Unmoving(std::int32_t currentLane) {
    PlayerLaneComponent lane;
    lane.Current = currentLane;
    lane.Target = currentLane;
    return lane;
}

PlayerLaneComponent PlayerLaneComponent::MoveLeftFrom(const PlayerLaneComponent& lane) {
    return MoveDirectionFrom(lane, Lanes::Direction::Left);
}

PlayerLaneComponent PlayerLaneComponent::MoveRightFrom(const PlayerLaneComponent& lane) {
    return MoveDirectionFrom(lane, Lanes::Direction::Right);
}

PlayerLaneComponent PlayerLaneComponent::MoveDirectionFrom(const PlayerLaneComponent& lane,
                                                           Lanes::Direction direction) {
    return Moving(lane.Current, lane.Current + static_cast<std::int32_t>(direction), direction, false);
}

PlayerLaneComponent PlayerLaneComponent::MoveOpposite(const PlayerLaneComponent& lane) {
    if (!lane.IsMoving) return Unmoving(lane.Current);
    const Lanes::Direction back = Lanes::Opposite(lane.Direction);
    if (back == Lanes::Direction::None) return Unmoving(lane.Current);
    // Steps back from Target, not Current: a move from 0 to 1 turns Left and heads for 0.
    return Moving(lane.Current, lane.Target + static_cast<std::int32_t>(back), back, false);
}

PlayerLaneComponent PlayerLaneComponent::ForcedMoveTo(const PlayerLaneComponent& lane, std::int32_t targetLane) {
    // The direction is left at None for Update to derive, as the target may lie on either side or
    // be the current lane.
    return Moving(lane.Current, targetLane, Lanes::Direction::None, true);
}

}  // namespace zarn::tubeway2
