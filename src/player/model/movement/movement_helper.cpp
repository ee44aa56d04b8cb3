/*
 * Answers questions about an entity's movement state and switches it between states, where a state
 * is the presence of a record in that state's pool. Fill caches the pool pointers that the other
 * methods read and write. The Can queries hold the rules for a plain transition, which mostly
 * trusts that its query was asked first; the Force variants skip those rules and clear the
 * conflicting records themselves. Transitions set up records and velocity but do not advance them
 * over time.
 */
#include "player/model/movement/movement_helper.hpp"

#include <glm/geometric.hpp>

#include "core/ecs/ecs_pool_extensions.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/systems.hpp"

namespace zarn::tubeway2 {

namespace {

using common::EcsPoolExtensions::DelIfExists;
using common::EcsPoolExtensions::GetOrAdd;

template <class... T>
void RemoveFrom(plat::ecs::Entity e, plat::ecs::Pool<T>*... pools) {
    (DelIfExists(*pools, e), ...);
}

// A plain transition only follows its query, which rules out an existing record; should it
// meet one anyway it restarts the state instead of failing.
template <class T>
T& Restart(plat::ecs::Pool<T>& pool, plat::ecs::Entity e) {
    T& record = GetOrAdd(pool, e);
    // Clears what callers do not set, such as Duration and Progress, so a re-entered state counts
    // from zero again.
    record = T{};
    return record;
}

}  // namespace

void MovementHelper::Fill(plat::ecs::Systems& systems) {
    plat::ecs::World* world = systems.world();
    if (!world) throw plat::InvalidOperationException("MovementHelper needs a group with a default world");
    Fill(*world);
}

// Only addresses are kept, so the world must outlive this helper and its copies. The queries use
// them without a null check.
void MovementHelper::Fill(plat::ecs::World& world) {
    _character = &world.pool<Character>();
    _velocity = &world.pool<Velocity>();
    _position = &world.pool<Position>();
    _dying = &world.pool<Dying>();
    _jumping = &world.pool<Jumping>();
    _diving = &world.pool<Diving>();
    _stomping = &world.pool<Stomping>();
    _rolling = &world.pool<Rolling>();
    _curving = &world.pool<Curving>();
    _stumbling = &world.pool<Stumbling>();
    _rewinding = &world.pool<Rewinding>();
    _rewindEnabled = &world.pool<RewindEnabled>();
    _rewindCheckpoint = &world.pool<RewindCheckpoint>();
    _lane = &world.pool<PlayerLaneComponent>();
    _reviving = &world.pool<Reviving>();
}

bool MovementHelper::IsGrounded(Entity e) const {
    const Character* character = _character->try_get(e);
    return character && character->IsGrounded;
}

bool MovementHelper::IsForgivenGrounded(Entity e, float coyoteDuration) const {
    const Character* character = _character->try_get(e);
    // With coyoteDuration 0.1, a player airborne for 0.08 still counts as grounded and one
    // airborne for 0.12 does not. Without a Character record the answer is false.
    return character && (character->IsGrounded || character->AirborneDuration <= coyoteDuration);
}

bool MovementHelper::IsDying(Entity e) const { return _dying->has(e); }
bool MovementHelper::IsRevivng(Entity e) const { return _reviving->has(e); }
bool MovementHelper::IsDead(Entity e) const {
    const Dying* dying = _dying->try_get(e);
    // Dying alone is not enough: the record exists from the fatal event on, while Died starts
    // false and is set later.
    return dying && dying->Died;
}
bool MovementHelper::IsStumbling(Entity e) const { return _stumbling->has(e); }
bool MovementHelper::IsJumping(Entity e) const { return _jumping->has(e); }
bool MovementHelper::IsDiving(Entity e) const { return _diving->has(e); }
bool MovementHelper::IsStomping(Entity e) const { return _stomping->has(e); }
bool MovementHelper::IsRolling(Entity e) const { return _rolling->has(e); }
bool MovementHelper::IsCurving(Entity e) const { return _curving->has(e); }
bool MovementHelper::IsRewinding(Entity e) const { return _rewinding->has(e); }

bool MovementHelper::IsChangingLane(Entity e) const {
    const PlayerLaneComponent* lane = _lane->try_get(e);
    return lane && lane->IsMoving;
}

bool MovementHelper::CanChangeLane(Entity e, Lanes::Direction direction) const {
    if (direction == Lanes::Direction::None || IsDying(e) || IsRewinding(e)) return false;
    const PlayerLaneComponent* lane = _lane->try_get(e);
    if (!lane || !lane->IsMoving) return true;
    // IsForced has to be tested separately: a forced move starts without a direction, but
    // PlayerLaneComponent::Update gives it one, and the opposite input would then pass.
    return !lane->IsForced && direction == Lanes::Opposite(lane->Direction);
}

bool MovementHelper::CanJump(Entity e, float coyoteDuration) const {
    // The IsJumping test matters just after take-off, when AirborneDuration is still within the
    // coyote time and would allow a second jump. Rolling and stomping do not block, since
    // TransitionJump ends both.
    return !IsRevivng(e) && !IsJumping(e) && !IsDiving(e) && !IsRewinding(e) && !IsDying(e) &&
           IsForgivenGrounded(e, coyoteDuration);
}

bool MovementHelper::CanRoll(Entity e) const {
    // Unlike a jump, a roll gets no coyote time and needs real ground contact.
    return !IsRevivng(e) && !IsRolling(e) && !IsJumping(e) && !IsCurving(e) && !IsRewinding(e) && !IsDying(e) &&
           IsGrounded(e);
}

bool MovementHelper::CanDive(Entity e) const {
    // Jumping and curving do not block a dive, since TransitionDive removes both.
    return !IsRevivng(e) && !IsDiving(e) && !IsGrounded(e) && !IsRewinding(e) && !IsDying(e);
}

bool MovementHelper::CanRewind(Entity e) const {
    // Dying is left out of the conditions, so a death inside a rewind zone can still lead to a
    // rewind.
    return !IsRevivng(e) && !IsRewinding(e) && _rewindEnabled->has(e) && _rewindCheckpoint->has(e);
}

bool MovementHelper::IsCurveCompleted(Entity e) const {
    const Curving* curving = _curving->try_get(e);
    if (!curving) return true;
    // On the first step the player may still touch the ground it leaves; requiring some Progress
    // keeps that contact from ending the arc at once.
    if (curving->Progress > 0.0f && IsGrounded(e)) return true;
    const Position* position = _position->try_get(e);
    return position && curving->EndZReal <= position->Z;
}

void MovementHelper::TransitionLaneChange(Entity e, Lanes::Direction direction) {
    if (direction == Lanes::Direction::None) return;
    PlayerLaneComponent* lane = _lane->try_get(e);
    if (!lane) return;
    if (!lane->IsMoving) {
        *lane = PlayerLaneComponent::MoveDirectionFrom(*lane, direction);
        return;
    }
    // Applies the same rule as CanChangeLane, so an unchecked call cannot redirect a running or
    // forced move.
    if (lane->IsForced || direction != Lanes::Opposite(lane->Direction)) return;
    *lane = PlayerLaneComponent::MoveOpposite(*lane);
}

void MovementHelper::ForceTransitionToLane(Entity e, std::int32_t targetLane) {
    // Checked before GetOrAdd, so an ignored lane does not leave a new lane record behind.
    if (Lanes::IsOutsideBounds(targetLane)) return;
    PlayerLaneComponent& lane = GetOrAdd(*_lane, e);
    lane = PlayerLaneComponent::ForcedMoveTo(lane, targetLane);
}

void MovementHelper::TransitionJump(Entity e, float velocity) {
    RemoveFrom(e, _rolling, _stomping);
    // Vertical is overwritten, not added to, so earlier falling speed does not weaken the jump.
    GetOrAdd(*_velocity, e).Vertical = velocity;
    Restart(*_jumping, e).InitialVelocity = velocity;
}

void MovementHelper::ForceTransitionJump(Entity e, float velocity) {
    // Only the states TransitionJump leaves alone, or would merely restart, are cleared here; it
    // removes the roll and the stomp itself.
    RemoveFrom(e, _jumping, _diving, _curving, _rewinding);
    TransitionJump(e, velocity);
}

void MovementHelper::TransitionRoll(Entity e, float duration) {
    RemoveFrom(e, _jumping);
    Restart(*_rolling, e).TotalDuration = duration;
}

void MovementHelper::ForceTransitionRoll(Entity e, float duration) {
    RemoveFrom(e, _jumping, _rolling, _diving, _curving, _rewinding);
    Restart(*_rolling, e).TotalDuration = duration;
}

void MovementHelper::ForceTransitionStomp(Entity e, float duration) {
    RemoveFrom(e, _stomping);
    Restart(*_stomping, e).TotalDuration = duration;
}

void MovementHelper::TransitionDive(Entity e, float velocity) {
    // A roll is not removed, so it can continue into the dive.
    RemoveFrom(e, _jumping, _curving);
    GetOrAdd(*_velocity, e).Vertical = velocity;
    Restart(*_diving, e).InitialVelocity = velocity;
}

void MovementHelper::ForceTransitionCurve(Entity e, float height, float distance, bool isHalfArc) {
    RemoveFrom(e, _jumping, _rolling, _diving, _stomping);
    const Position position = common::EcsPoolExtensions::GetOrFallback(*_position, e);
    Curving& curving = Restart(*_curving, e);
    curving.Height = height;
    curving.StartY = position.Y;
    curving.StartZ = position.Z;
    curving.EndZ = position.Z + distance;
    // EndZ keeps the full distance even for a half arc, so the parabola has the same shape and is
    // just left at its apex. From Z = 10 over distance 8, EndZ is 18 and EndZReal is 18, or 14 for
    // a half arc.
    curving.EndZReal = isHalfArc ? position.Z + distance * 0.5f : position.Z + distance;
}

void MovementHelper::ForceTransitionRewind(Entity e, float speed) {
    const RewindCheckpoint* checkpoint = _rewindCheckpoint->try_get(e);
    if (!checkpoint) return;
    const plat::Vec3 destination = checkpoint->Position;
    RemoveFrom(e, _jumping, _rolling, _diving, _stomping, _curving, _rewinding, _stumbling);
    // Ends any lane change and takes the lane from the checkpoint's x, or the player would still
    // belong to the lane it held before the rewind.
    if (PlayerLaneComponent* lane = _lane->try_get(e)) lane->Reset(Lanes::FromPosition(destination.x));
    const plat::Vec3 position = common::EcsPoolExtensions::GetOrFallback(*_position, e).ToVector();
    // A plain add is enough because RemoveFrom above has already dropped an earlier rewind.
    Rewinding& rewinding = _rewinding->add(e);
    rewinding.Destination = destination;
    rewinding.Speed = speed;
    // A distance of 20 at speed 10 takes 2 seconds. Speed must be above zero for a finite,
    // positive duration.
    rewinding.TotalDuration = glm::length(destination - position) / speed;
}

void MovementHelper::ForceTransitionToDying(Entity e, const HitData& hit, bool recoverable, bool terminated) {
    RemoveFrom(e, _jumping, _rolling, _diving, _stomping, _curving, _rewinding, _stumbling);
    // An entity already dying keeps its record, and each field is then overwritten: a second fatal
    // event restarts Duration and clears Died.
    Dying& dying = GetOrAdd(*_dying, e);
    dying.Duration = 0.0f;
    dying.Died = false;
    dying.Recoverable = recoverable;
    dying.Terminated = terminated;
    dying.Hit = hit;
}

void MovementHelper::QuitRun(Entity e, const HitData& hit, bool recoverable, bool terminated) {
    ForceTransitionToDying(e, hit, recoverable, terminated);
    // With these two gone CanRewind turns false, so the ended run cannot be rewound.
    RemoveFrom(e, _rewindEnabled, _rewindCheckpoint);
}

}  // namespace zarn::tubeway2
