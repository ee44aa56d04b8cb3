/*
 * Derives each player's animation record from the components the entity has at this moment. The
 * record doubles as memory: a state's flag holds the previous update's value until it is
 * overwritten, and comparing the two shows where the state begins. Each comparison must therefore
 * come before its store, and Update must run once per player and update, since a second call would
 * clear the triggers just raised.
 */
#include "presentation/animation/player_movement_animation_values_system.hpp"

#include <algorithm>

namespace zarn::tubeway2 {

namespace {

// A flag's new value, and whether it began with this update.
bool Begins(bool now, bool& stored) {
    // False to true gives true; staying true or falling back to false gives false.
    const bool began = now && !stored;
    stored = now;
    return began;
}

}  // namespace

void PlayerMovementAnimationValuesSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players) Update(e, _values->get(e));
}

void PlayerMovementAnimationValuesSystem::Update(plat::ecs::Entity e, PlayerAnimationValuesComponent& values) {
    // Where one of these components is missing, the record keeps its last values instead of
    // falling to zero.
    if (const Position* p = _position->try_get(e)) values.Position = p->ToVector();
    if (const Velocity* v = _velocity->try_get(e)) values.Velocity = v->ToVector();
    if (const Speed* s = _speed->try_get(e)) values.ForwardVelocityNormalized = s->Normalized;
    if (const Character* c = _character->try_get(e)) {
        values.GroundedTriggered = Begins(c->IsGrounded, values.Grounded);
        values.GroundedDuration = c->GroundedDuration;
        values.AirborneDuration = c->AirborneDuration;
    }

    values.JumpingTriggered = Begins(_jumping->has(e), values.Jumping);
    const Rolling* rolling = _rolling->try_get(e);
    values.RollingTriggered = Begins(rolling != nullptr, values.Rolling);
    // The time left is held between 0 and the total: of 0.8, with 0.3 gone 0.5 is left, and with
    // 1.0 gone 0.
    values.RollTimeLeft = rolling ? std::min(std::max(rolling->TotalDuration - rolling->Duration, 0.0f),
                                             std::max(rolling->TotalDuration, 0.0f))
                                  : 0.0f;
    const bool reviving = _reviving->has(e);
    values.RevivingTriggered = Begins(reviving, values.Reviving);
    values.DivingTriggered = Begins(_diving->has(e), values.Diving);
    values.CurvingTriggered = Begins(_curving->has(e), values.Curving);

    const Lanes::Direction lane = _lane->has(e) ? _lane->get(e).Direction : Lanes::Direction::None;
    // Going straight from Left to Right triggers Right; holding Left, or ending it, triggers None.
    values.LaneChangeTriggered = lane != values.LaneChange ? lane : Lanes::Direction::None;
    values.LaneChange = lane;

    values.TarpingTriggered = Begins(_tarp->has(e), values.Tarping);

    const Stumbling* stumbling = _stumbling->try_get(e);
    // Must be read before Begins overwrites the stored flag on the next line.
    values.StumblingEndTriggered = !stumbling && values.Stumbling;
    values.StumblingBeginTriggered = Begins(stumbling != nullptr, values.Stumbling);
    if (stumbling) {
        values.StumblingIsFlinch = stumbling->IsFlinch;
        values.StumblingSide = stumbling->Side;
        values.StumblingDepth = stumbling->Depth;
        values.StumblingHeight = stumbling->Height;
    }

    // A revive clears the dying flags, so a Dying component still there afterwards is treated as a
    // new death.
    const Dying* dying = reviving ? nullptr : _dying->try_get(e);
    if (dying) {
        // Both lines read the old Dying flag, which is set only further down: the first update
        // gives triggered and not recovering, later ones the opposite. A death already terminated
        // when first seen raises no trigger.
        values.DyingTriggered = !values.Dying && !dying->Terminated;
        values.DyingRecovering = values.Dying;
        values.DyingDead = dying->Died;
        values.DyingFacing = dying->Hit.Facing;
        values.Dying = true;
    } else {
        values.Dying = values.DyingTriggered = values.DyingRecovering = values.DyingDead = false;
    }

    values.RewindingTriggered = Begins(_rewinding->has(e), values.Rewinding);
    values.RewindingPossible = _rewindEnabled->has(e);
}

}  // namespace zarn::tubeway2
