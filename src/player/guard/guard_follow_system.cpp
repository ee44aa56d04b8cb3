/*
 * Moves each guard after the player and drives its animator. For every pair of player and guard,
 * run gathers the player's state, lets UpdateVisibility advance the step timers and decide whether
 * the guard is in play, moves the root through Catch or Chase, then probes the ground and passes
 * the velocity to UpdateAnimator. The root holds the place on the track, while the rig's local z
 * holds the step-in and step-out offset. Timers and pending jumps live in GuardFollowComponent.
 */
#include "player/guard/guard_follow_system.hpp"

#include "platform/anim/animator.hpp"
#include "platform/base/hash.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/camera.hpp"
#include "player/guard/main_camera.hpp"
#include "player/model/configs/guard_follow_config.hpp"

namespace zarn::tubeway2 {

namespace {

constexpr std::string_view kCharacterLayer = "Character";
// Above the player's position, where the guard reaches for the player.
constexpr float kCatchHeight = 1.715f;
constexpr float kLaneChangeMargin = 0.1f;

const int kJump = plat::animator_id("Jump");
const int kVelocityY = plat::animator_id("VelocityY");
const int kVelocityX = plat::animator_id("VelocityX");
const int kGrounded = plat::animator_id("Grounded");
const int kLaneChangeLeft = plat::animator_id("LaneChangeLeft");
const int kLaneChangeRight = plat::animator_id("LaneChangeRight");

}  // namespace

GuardFollowSystem::GuardFollowSystem(const GuardFollowConfig& config, common::Log log)
    : _config(config), _log(std::move(log)) {}

// Leaves the character layer out of the ground ray, so that colliders on it cannot count as
// ground. If the layer is not known, the ray tests all layers.
void GuardFollowSystem::init(plat::ecs::Systems&) {
    _allButCharacter = plat::kAllLayers;
    if (plat::Engine* engine = plat::Engine::try_current())
        if (const int character = engine->layers().name_to_layer(kCharacterLayer); character >= 0)
            _allButCharacter &= ~(plat::LayerMask{1} << character);
}

void GuardFollowSystem::run(plat::ecs::Systems&) {
    const float dt = _shared->Time.Delta;
    // Looked up once a guard needs it, so that a frame without a guard in sight warns of nothing.
    const plat::Camera* camera = nullptr;
    // Kept apart from the pointer because null is a valid result; without it every further guard
    // would repeat a failed search.
    bool cameraLooked = false;
    const MovementHelper& helper = *_movementHelper;
    for (const plat::ecs::Entity player : _players) {
        const PlayerAnimationValuesComponent& values = _values->get(player);
        const BoardState board = _boardRide->get(player).LastState;
        // A rewind counts as soon as it is possible, not only while it runs, so the guard does not
        // catch a player who may still rewind.
        const PlayerFlags flags{helper.CanRewind(player) || helper.IsRewinding(player), helper.IsStumbling(player),
                                helper.IsDying(player), helper.IsRevivng(player)};
        for (const plat::ecs::Entity guard : _guards) {
            GuardFollowComponent& follow = _follow->get(guard);
            if (follow.StopFollow) continue;
            const GuardReferencesComponent& references = _references->get(guard);
            plat::Transform* root = references.Transform.try_get();
            plat::Transform* rig = references.RigTransform.try_get();
            if (!root || !rig) continue;

            // Must come before UpdateVisibility, which compares and divides by TOut. The shorter
            // time holds until the guard has stepped out and UpdateVisibility restores the normal
            // one.
            if (board == BoardState::Lost || board == BoardState::Activated) follow.TOut = _config.StepOutFastTime;
            if (!UpdateVisibility(follow, *rig, *root, flags, dt)) continue;

            // A paused frame moves nothing: no velocity can be told from it.
            plat::Vec3 velocity(0.0f);
            if (dt > 0.0f) {
                if (!cameraLooked) camera = MainCamera();
                cameraLooked = true;
                velocity = !flags.Rewind && flags.Dead ? Catch(*root, *rig, values.Position, camera, dt)
                                                       : Chase(follow, *root, values.Position, camera, dt);
            }
            plat::Animator* animator = references.Animator.try_get();
            const bool grounded = IsGrounded(*root, animator);
            UpdateAnimator(animator, follow, *root, velocity, grounded, values, flags.Dead, dt);
        }
    }
}

// Returns false when the guard is out of play, and run then neither moves nor animates it.
// Stepping in and out walk the same curve in opposite directions, timed by CurrentTIn and
// CurrentTOut.
bool GuardFollowSystem::UpdateVisibility(GuardFollowComponent& follow, plat::Transform& rig, plat::Transform& root,
                                         const PlayerFlags& flags, float dt) const {
    if (flags.Reviving) {
        follow.PlayerLastJumpTime = GuardFollowComponent::NoPendingJump;
        follow.CurrentTIn = 0.0f;
        // Marks the step-out as complete, so the next trouble starts its step-in from the
        // beginning of the curve.
        follow.CurrentTOut = follow.TOut;
        root.set_position(ParkedPosition);
        return false;
    }
    const bool troubled = flags.Stumble || flags.Dead;
    const bool chase = troubled && !flags.Rewind;
    // Fully stepped out with nothing to chase: the pending jump is dropped, and a root at z of
    // zero or less stays where it is.
    if (!chase && follow.CurrentTOut >= follow.TOut) {
        follow.PlayerLastJumpTime = GuardFollowComponent::NoPendingJump;
        follow.TOut = _config.StepOutTime;
        if (root.position().z > 0.0f) root.set_position(ParkedPosition);
        return false;
    }
    // Until the first appearance has used up its time, the guard follows without the step curve,
    // whether or not the player is in trouble.
    if (follow.CurrentFirstTimeIn < _config.FirstAppearenceTime) {
        follow.CurrentTIn = 1.0f;
        follow.CurrentFirstTimeIn += dt;
        return true;
    }
    if (troubled && follow.CurrentTIn <= _config.StepInTime && !flags.Rewind) {
        // An interrupted step-out turns into a step-in from the same point of the curve.
        if (follow.CurrentTOut > 0.0f) {
            // With StepInTime 1, TOut 2 and CurrentTOut 0.5, the step-out stood at 1 - 0.25 = 0.75
            // of the curve; CurrentTIn becomes 0.75, so the rig does not jump.
            follow.CurrentTIn = _config.StepInTime * (1.0f - follow.CurrentTOut / follow.TOut);
            follow.CurrentTOut = 0.0f;
        }
        follow.CurrentTIn += dt;
        rig.set_local_position(plat::Vec3(0.0f, 0.0f, _config.Curve.evaluate(follow.CurrentTIn / _config.StepInTime)));
    }
    if (chase) return true;
    // Without this reset a finished step-in would leave CurrentTIn above StepInTime, and the next
    // trouble would skip its step-in.
    follow.CurrentTIn = 0.0f;
    follow.CurrentTOut += dt;
    rig.set_local_position(plat::Vec3(0.0f, 0.0f, _config.Curve.evaluate(1.0f - follow.CurrentTOut / follow.TOut)));
    // The guard still counts as in play for this frame; parking is left to the test near the top
    // on a later call.
    if (follow.CurrentTOut >= follow.TOut) follow.CurrentTOut = _config.StepOutTime;
    return true;
}

// Only x is smoothed; z takes the player's value at once, and y follows the bottom edge of the
// view or, without a camera, stays as it is. dt must be above zero, which run ensures, because the
// move is divided by it.
plat::Vec3 GuardFollowSystem::Chase(GuardFollowComponent& follow, plat::Transform& root, const plat::Vec3& player,
                                    const plat::Camera* camera, float dt) const {
    const plat::Vec3 from = root.position();
    const float y = camera ? BottomEdgeHeight(*camera, player, from.z - camera->transform().position().z) : from.y;
    const float x = plat::smooth_damp(from.x, player.x, follow.XVelocity, _config.LineChangeDelay, dt);
    const plat::Vec3 move(x - from.x, y - from.y, player.z - from.z);
    root.set_position(from + move);
    return move / dt;
}

plat::Vec3 GuardFollowSystem::Catch(plat::Transform& root, const plat::Transform& rig, const plat::Vec3& player,
                                    const plat::Camera* camera, float dt) const {
    // A parked guard first comes up behind the player on the bottom edge of the view.
    if (root.position().z < 0.0f) {
        const float y = camera ? BottomEdgeHeight(*camera, player, GuardDefaultDepth) : root.position().y;
        root.set_position(plat::Vec3(player.x, y, player.z));
    }
    // Includes the rig's offset, so that the visible model and not the root is brought to the
    // target.
    const plat::Vec3 current = root.position() + rig.local_position();
    const plat::Vec3 target(player.x, player.y + kCatchHeight, player.z + _config.LastZOffset);
    const plat::Vec3 move = target - current;
    // Covers a share of the remaining gap: with dt 0.02 and CatchSpeed 5 that is a tenth, so a gap
    // of 2 closes by 0.2 and the approach slows as it nears.
    root.set_position(root.position() + move * dt * _config.CatchSpeed);
    return move / dt;
}

// Casts down from GuardYHeight above the animator's transform, or above the root without an
// animator. Triggers are ignored, and a root without an engine counts as not grounded.
bool GuardFollowSystem::IsGrounded(const plat::Transform& root, const plat::Animator* animator) const {
    plat::Engine* engine = root.owner().engine();
    if (!engine) return false;
    const plat::Vec3 position = root.position();
    const float from = (animator ? animator->transform().position().y : position.y) + GuardYHeight;
    return plat::PhysicsWorld::of(*engine)
        .raycast(plat::Vec3(position.x, from, position.z), plat::Vec3(0.0f, -1.0f, 0.0f), RaycastDistance,
                 _allButCharacter, plat::QueryTriggers::Ignore)
        .has_value();
}

void GuardFollowSystem::UpdateAnimator(plat::Animator* animator, GuardFollowComponent& follow,
                                       const plat::Transform& root, const plat::Vec3& velocity, bool grounded,
                                       const PlayerAnimationValuesComponent& values, bool dead, float dt) {
    float rate = 0.0f;
    _softYvelocity = plat::smooth_damp(_softYvelocity, velocity.y, rate, _config.YVelocitySmooth, dt);
    const float x = root.position().x;
    // A guard already more than 0.1 left of x = 0 gets no left trigger: -0.05 passes, -0.2 does
    // not. The right side mirrors this.
    const bool laneLeft = values.LaneChangeTriggered == Lanes::Direction::Left && x >= -kLaneChangeMargin;
    const bool laneRight = values.LaneChangeTriggered == Lanes::Direction::Right && x <= kLaneChangeMargin;

    const float now = _shared->Time.TotalSinceStartup;
    // With a JumpDelay of 0.3, a player jump at 10.0 triggers the guard on the first frame after
    // 10.3. A second jump before then overwrites the time, so only the later one is copied.
    if (values.JumpingTriggered) follow.PlayerLastJumpTime = now;
    // The guard jumps JumpDelay after the player, never while the player is dying.
    const bool jump = now - follow.PlayerLastJumpTime > _config.JumpDelay && !dead;
    if (jump) follow.PlayerLastJumpTime = GuardFollowComponent::NoPendingJump;

    // Returns only after the jump bookkeeping, so a due jump is cleared even without an animator.
    if (!animator) return;
    animator->set_float(kVelocityY, _softYvelocity);
    animator->set_float(kVelocityX, velocity.x);
    if (laneLeft) animator->set_trigger(kLaneChangeLeft);
    if (laneRight) animator->set_trigger(kLaneChangeRight);
    if (jump) animator->set_trigger(kJump);
    animator->set_bool(kGrounded, grounded);
}

// Warns once per stretch without a camera: finding one clears the flag, so a later loss is logged
// again.
const plat::Camera* GuardFollowSystem::MainCamera() {
    const plat::Camera* camera = FindMainCamera(*_cameras, *_cameraPool);
    if (!camera && !_warnedNoCamera) _log.Warning("No camera is tagged as the main camera: the guard keeps its height");
    _warnedNoCamera = !camera;
    return camera;
}

}  // namespace zarn::tubeway2
