#pragma once

#include <cstdint>

#include "platform/ecs/world.hpp"
#include "player/model/collision/hit_data.hpp"
#include "player/model/movement/character.hpp"
#include "player/model/movement/lanes.hpp"
#include "player/model/movement/player_lane_component.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/states/curving.hpp"
#include "player/model/movement/states/diving.hpp"
#include "player/model/movement/states/dying.hpp"
#include "player/model/movement/states/jumping.hpp"
#include "player/model/movement/states/reviving.hpp"
#include "player/model/movement/states/rewind_checkpoint.hpp"
#include "player/model/movement/states/rewind_enabled.hpp"
#include "player/model/movement/states/rewinding.hpp"
#include "player/model/movement/states/rolling.hpp"
#include "player/model/movement/states/stomping.hpp"
#include "player/model/movement/states/stumbling.hpp"
#include "player/model/movement/velocity.hpp"

namespace plat::ecs {
class Systems;
}

namespace zarn::tubeway2 {

// The queries over the player's movement state and the one place where movement states are
// entered. A value over the world's pools that each system holds its own copy of; it owns
// nothing. Fill it before use (a system's InjectData slot does so when its group is injected).
class MovementHelper {
public:
    using Entity = plat::ecs::Entity;

    // Fills from the group's default world; InvalidOperationException when it has none.
    void Fill(plat::ecs::Systems& systems);
    void Fill(plat::ecs::World& world);
    // The framework's injection hook.
    void fill(plat::ecs::Systems& systems) { Fill(systems); }

    bool IsGrounded(Entity e) const;
    // Grounded, or airborne for no longer than coyoteDuration.
    bool IsForgivenGrounded(Entity e, float coyoteDuration) const;
    bool IsDying(Entity e) const;
    bool IsRevivng(Entity e) const;
    bool IsDead(Entity e) const;
    bool IsStumbling(Entity e) const;
    bool IsJumping(Entity e) const;
    bool IsDiving(Entity e) const;
    bool IsStomping(Entity e) const;
    bool IsRolling(Entity e) const;
    bool IsCurving(Entity e) const;
    bool IsRewinding(Entity e) const;
    bool IsChangingLane(Entity e) const;

    // A lane change may start when none runs; a running one may only be reversed, and a forced
    // one not at all.
    bool CanChangeLane(Entity e, Lanes::Direction direction) const;
    bool CanJump(Entity e, float coyoteDuration) const;
    bool CanRoll(Entity e) const;
    bool CanDive(Entity e) const;
    bool CanRewind(Entity e) const;
    bool IsCurveCompleted(Entity e) const;

    void TransitionLaneChange(Entity e, Lanes::Direction direction);
    // Ignored for a lane outside -1..1.
    void ForceTransitionToLane(Entity e, std::int32_t targetLane);
    void TransitionJump(Entity e, float velocity);
    void ForceTransitionJump(Entity e, float velocity);
    void TransitionRoll(Entity e, float duration);
    // Leaves a stomp in place, so a dive landing rolls and stomps at once.
    void ForceTransitionRoll(Entity e, float duration);
    void ForceTransitionStomp(Entity e, float duration);
    void TransitionDive(Entity e, float velocity);
    void ForceTransitionCurve(Entity e, float height, float distance, bool isHalfArc);
    // Needs a RewindCheckpoint: without one nothing changes.
    void ForceTransitionRewind(Entity e, float speed);
    void ForceTransitionToDying(Entity e, const HitData& hit, bool recoverable, bool terminated);
    // As ForceTransitionToDying, and the rewind zone and checkpoint are forgotten.
    void QuitRun(Entity e, const HitData& hit, bool recoverable, bool terminated);

private:
    plat::ecs::Pool<Character>* _character = nullptr;
    plat::ecs::Pool<Velocity>* _velocity = nullptr;
    plat::ecs::Pool<Position>* _position = nullptr;
    plat::ecs::Pool<Dying>* _dying = nullptr;
    plat::ecs::Pool<Jumping>* _jumping = nullptr;
    plat::ecs::Pool<Diving>* _diving = nullptr;
    plat::ecs::Pool<Stomping>* _stomping = nullptr;
    plat::ecs::Pool<Rolling>* _rolling = nullptr;
    plat::ecs::Pool<Curving>* _curving = nullptr;
    plat::ecs::Pool<Stumbling>* _stumbling = nullptr;
    plat::ecs::Pool<Rewinding>* _rewinding = nullptr;
    plat::ecs::Pool<RewindEnabled>* _rewindEnabled = nullptr;
    plat::ecs::Pool<RewindCheckpoint>* _rewindCheckpoint = nullptr;
    plat::ecs::Pool<PlayerLaneComponent>* _lane = nullptr;
    plat::ecs::Pool<Reviving>* _reviving = nullptr;
};

}  // namespace zarn::tubeway2
