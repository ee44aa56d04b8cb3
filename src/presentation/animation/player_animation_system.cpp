/*
 * Turns each player's record of animation values into animator parameters, triggers and effect
 * events. run passes every player that has an animator to Animate, which writes the continuous
 * values first, then the triggers of moves, then death and stumble, and last the taps and board
 * events. The order matters: a death wipes the parameters written just before it, and the tap and
 * board loops use the layer index looked up earlier in the same call. Effects are not played here
 * but pushed into the player's event buffer.
 */
#include "presentation/animation/player_animation_system.hpp"

#include "pickups/model/boards/board_state_change_event.hpp"
#include "platform/anim/animator.hpp"
#include "platform/base/hash.hpp"
#include "platform/base/math.hpp"
#include "player/model/events/gesture_event.hpp"

namespace zarn::tubeway2 {

namespace {

struct Parameters {
    const int VelocityX = plat::animator_id("VelocityX");
    const int VelocityY = plat::animator_id("VelocityY");
    const int NormalizedSpeed = plat::animator_id("NormalizedSpeed");
    const int CharacterY = plat::animator_id("CharacterY");
    const int Grounded = plat::animator_id("Grounded");
    const int ForgivingGrounded = plat::animator_id("ForgivingGrounded");
    const int Rolling = plat::animator_id("Rolling");
    const int RollTimeLeft = plat::animator_id("RollTimeLeft");
    const int BouncyRun = plat::animator_id("BouncyRun");
    const int HoldItem = plat::animator_id("HoldItem");
    const int Jump = plat::animator_id("Jump");
    const int Stomp = plat::animator_id("Stomp");
    const int JumpCatapult = plat::animator_id("JumpCatapult");
    const int LaneChangeLeft = plat::animator_id("LaneChangeLeft");
    const int LaneChangeRight = plat::animator_id("LaneChangeRight");
    const int RunSpeed = plat::animator_id("RunSpeed");
    const int Run = plat::animator_id("Run");
    const int EndRun = plat::animator_id("EndRun");
    const int Stumble = plat::animator_id("Stumble");
    const int StumbleSide = plat::animator_id("StumbleSide");
    const int StumbleDepth = plat::animator_id("StumbleDepth");
    const int StumbleHeight = plat::animator_id("StumbleHeight");
    const int Flinch = plat::animator_id("Flinch");
    const int FlinchSide = plat::animator_id("FlinchSide");
    const int TappedOnBoard = plat::animator_id("TappedOnBoard");
    const int ActivateBoard = plat::animator_id("ActivateBoard");
    const int DeactivateBoard = plat::animator_id("DeactivateBoard");
    const int BoardRanOut = plat::animator_id("BoardRanOut");
};

// Hashed once, when the system is first used.
const Parameters& Names() {
    static const Parameters names;
    return names;
}

constexpr std::string_view kBoardLayer = "HB Layer";
// Up to this long in the air still counts as on the ground.
constexpr float kForgivingAirborne = 0.05f;

// Any facing other than left and right gives 0, the value that ResetAnimator also leaves in
// StumbleSide.
int DeathSide(CharacterCollision::Facing facing) {
    switch (facing) {
        case CharacterCollision::Facing::Left: return -1;
        case CharacterCollision::Facing::Right: return 1;
        default: return 0;
    }
}

}  // namespace

// Both configs are kept by reference, so they must outlive the system.
PlayerAnimationSystem::PlayerAnimationSystem(const PlayerAnimationConfig& config, const FxConfig& fx)
    : _config(config), _fx(fx) {
    // Builds the ids together with the system, so the first update does not have to.
    Names();
}

// Goes by the animator's own parameter list, so it also clears parameters that Animate never
// writes. The rest values are plain zeros, whatever defaults the parameters may have.
void PlayerAnimationSystem::ResetAnimator(plat::Animator& animator) {
    for (const plat::AnimatorParameter& p : animator.parameters()) {
        const int id = plat::animator_id(p.name);
        switch (p.type) {
            case plat::AnimatorParameterType::Trigger: animator.reset_trigger(id); break;
            case plat::AnimatorParameterType::Float: animator.set_float(id, 0.0f); break;
            case plat::AnimatorParameterType::Int: animator.set_int(id, 0); break;
            case plat::AnimatorParameterType::Bool: animator.set_bool(id, false); break;
        }
    }
}

void PlayerAnimationSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players)
        if (plat::Animator* animator = _references->get(e).Animator.try_get()) Animate(e, _values->get(e), *animator);
}

void PlayerAnimationSystem::destroy(plat::ecs::Systems&) {
    // This filter does not ask for an animator, so the stop is sent even for a player whose
    // animator is gone.
    for (const plat::ecs::Entity e : _effectBuffers) Effect(e, _fx.GuardAndDogCaughtFx, false);
}

// A null effect or a player without an event buffer is passed over silently, so callers need not
// check either. With play false the event asks for a stop.
void PlayerAnimationSystem::Effect(plat::ecs::Entity e, const FxEventObject* effect, bool play) {
    if (!effect) return;
    if (FxEvents* buffer = _effects->try_get(e)) buffer->Push(FxEvent{effect, false, play});
}

void PlayerAnimationSystem::Animate(plat::ecs::Entity e, const PlayerAnimationValuesComponent& v, plat::Animator& a) {
    const Parameters& p = Names();
    // DyingRecovering is still false on the update in which a death begins, so the death block
    // below runs once before this return starts to hold the animator.
    if (v.DyingRecovering) return;
    // Undoes the EndRun that the death set; it is written on every update while the revive lasts.
    if (v.Reviving) a.set_bool(p.EndRun, false);
    // A negative index is looked up again on the next update. Once found, it is used for every
    // player, so all player animators must have the layer at the same index.
    if (_boardLayerIndex < 0) _boardLayerIndex = a.layer_index(kBoardLayer);

    a.set_float(p.VelocityX, v.Velocity.x);
    a.set_float(p.VelocityY, v.Velocity.y);
    // The speed is clamped before the blend, so the result stays within the configured bounds.
    // With bounds 0.5 and 1.5, a speed of 0.25 gives 0.75 and a speed of 1.2 gives 1.5.
    a.set_float(p.NormalizedSpeed, plat::lerp(_config.NormalizedVelocityMin, _config.NormalizedVelocityMax,
                                              plat::clamp01(v.ForwardVelocityNormalized)));
    a.set_float(p.CharacterY, v.Position.y);
    a.set_bool(p.Grounded, v.Grounded);
    // Bridges short gaps in ground contact: after 0.04 in the air this is still true although
    // Grounded may already be false; after 0.06 it is false too.
    a.set_bool(p.ForgivingGrounded, v.AirborneDuration <= kForgivingAirborne);
    a.set_bool(p.Rolling, v.Rolling || v.Diving);
    a.set_float(p.RollTimeLeft, v.RollTimeLeft);
    a.set_bool(p.BouncyRun, v.Tarping);
    a.set_bool(p.HoldItem, v.HoldingItem);

    if (v.JumpingTriggered) a.set_trigger(p.Jump);
    if (v.DivingTriggered) a.set_trigger(p.Stomp);
    if (v.CurvingTriggered) a.set_trigger(p.JumpCatapult);
    // The value is a direction only on the update in which the lane change begins or turns, and
    // None otherwise, so a held change does not set its trigger again.
    if (v.LaneChangeTriggered == Lanes::Direction::Left) a.set_trigger(p.LaneChangeLeft);
    else if (v.LaneChangeTriggered == Lanes::Direction::Right) a.set_trigger(p.LaneChangeRight);

    a.set_float(p.RunSpeed, v.Rewinding ? -1.0f : 1.0f);
    if (v.RewindingTriggered) {
        a.set_trigger(p.Run);
        a.set_bool(p.EndRun, false);
    }

    if (v.DyingTriggered) {
        // Drops everything written above, including a jump or lane trigger of this same update, so
        // that no move plays over the death. EndRun and StumbleSide must therefore be set after
        // it.
        ResetAnimator(a);
        a.set_bool(p.EndRun, true);
        a.set_int(p.StumbleSide, DeathSide(v.DyingFacing));
        Effect(e, _fx.StumbleVfx, false);
        Effect(e, _fx.DeathFx, true);
        // While a rewind is still possible, the death leaves both guard effects as they are.
        if (!v.RewindingPossible) {
            Effect(e, _fx.GuardAndDogCaughtFx, true);
            Effect(e, _fx.GuardAndDogEnterFx, false);
        }
    }

    // Comes after the death block, so a stumble that begins on the same update is not wiped by the
    // reset.
    if (v.StumblingBeginTriggered) {
        a.set_bool(p.Stumble, true);
        // A flinch has a side parameter of its own and leaves the side, depth and height of the
        // last full stumble in place.
        if (v.StumblingIsFlinch) {
            a.set_trigger(p.Flinch);
            a.set_int(p.FlinchSide, static_cast<int>(v.StumblingSide));
        } else {
            a.set_int(p.StumbleSide, static_cast<int>(v.StumblingSide));
            a.set_int(p.StumbleDepth, static_cast<int>(v.StumblingDepth));
            a.set_int(p.StumbleHeight, static_cast<int>(v.StumblingHeight));
        }
        Effect(e, _fx.StumbleVfx, true);
        if (!v.RewindingPossible) Effect(e, _fx.GuardAndDogEnterFx, true);
    }
    // Never true together with the begin flag: that one needs a stumble to be present, this one
    // needs it to be gone.
    if (v.StumblingEndTriggered) {
        a.set_bool(p.Stumble, false);
        Effect(e, _fx.StumbleVfx, false);
        Effect(e, _fx.GuardAndDogEnterFx, false);
    }

    // The weight must be exactly 1, the value that a ride sets below, so taps on a partly faded
    // layer are ignored. Taps are handled before the board events, so one that arrives in the same
    // update as the ride's start is judged by the old weight.
    for (const GestureEvent& g : _shared->Events.All<GestureEvent>())
        if ((g.Gesture == Gesture::SingleTap || g.Gesture == Gesture::DoubleTap) &&
            a.layer_weight(_boardLayerIndex) == 1.0f)
            a.set_trigger(p.TappedOnBoard);

    // The loop does not ask whose board changed, so every player animated in this update reacts to
    // each event.
    for (const BoardStateChangeEvent& b : _shared->Events.All<BoardStateChangeEvent>()) {
        if (b.State == BoardState::Riding) {
            a.set_trigger(p.ActivateBoard);
            a.set_layer_weight(_boardLayerIndex, 1.0f);
            // Clears a tap left over from before the ride, so that it cannot fire on the new
            // board.
            a.reset_trigger(p.TappedOnBoard);
            // Already true from the start of the ride. A collision clears it and an empty energy
            // store leaves it set, which keeps the two endings apart.
            a.set_bool(p.BoardRanOut, true);
        } else if (b.Reason == BoardStateChangeReason::Collision) {
            a.set_bool(p.BoardRanOut, false);
            a.set_trigger(p.DeactivateBoard);
            a.set_layer_weight(_boardLayerIndex, 0.0f);
        } else if (b.Reason == BoardStateChangeReason::EnergyEmpty) {
            a.set_trigger(p.DeactivateBoard);
            a.set_layer_weight(_boardLayerIndex, 0.0f);
        }
    }
}

}  // namespace zarn::tubeway2
