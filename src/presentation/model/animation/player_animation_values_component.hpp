#pragma once

#include "platform/base/math_types.hpp"
#include "player/model/collision/character_collision.hpp"
#include "player/model/movement/lanes.hpp"
#include "player/model/movement/states/stumbling.hpp"

namespace zarn::tubeway2 {

// The player's movement state as the animation reads it, one record per player. Each
// ...Triggered flag is true for exactly the one update in which its state began (or, for
// LaneChangeTriggered, changed), comparing with the value the previous update left here.
struct PlayerAnimationValuesComponent {
    plat::Vec3 Position{0.0f};
    plat::Vec3 Velocity{0.0f};  // (Horizontal, Vertical, Forward)
    float ForwardVelocityNormalized = 0.0f;
    bool Grounded = false;
    bool GroundedTriggered = false;
    float GroundedDuration = 0.0f;
    float AirborneDuration = 0.0f;
    bool HoldingItem = false;
    bool Jumping = false;
    bool JumpingTriggered = false;
    bool Rolling = false;
    bool RollingTriggered = false;
    float RollTimeLeft = 0.0f;
    bool Diving = false;
    bool DivingTriggered = false;
    bool Curving = false;
    bool CurvingTriggered = false;
    Lanes::Direction LaneChange = Lanes::Direction::None;
    Lanes::Direction LaneChangeTriggered = Lanes::Direction::None;
    bool Tarping = false;
    bool TarpingTriggered = false;
    bool Stumbling = false;
    bool StumblingBeginTriggered = false;
    bool StumblingEndTriggered = false;
    bool StumblingIsFlinch = false;
    StumbleSide StumblingSide = StumbleSide::None;
    StumbleDepth StumblingDepth = StumbleDepth::None;
    StumbleHeight StumblingHeight = StumbleHeight::Middle;
    bool Dying = false;
    bool DyingTriggered = false;
    bool DyingRecovering = false;
    bool DyingDead = false;
    CharacterCollision::Facing DyingFacing = CharacterCollision::Facing::All;
    bool Reviving = false;
    bool RevivingTriggered = false;
    bool Rewinding = false;
    bool RewindingTriggered = false;
    bool RewindingPossible = false;
};

}  // namespace zarn::tubeway2
