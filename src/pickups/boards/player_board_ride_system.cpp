/*
 * Prepares one hidden board per player and runs each ride as a small state machine. Load comes
 * first, because init copies the loaded template; run then works every frame, and destroy ends the
 * cycle. Each pass of run first turns accepted requests into rides, then looks for riders whose
 * ride has to end. The ride and charge components are state shared with the charge system, and
 * LastState carries over from one pass to the next whether a ride was still on. Starts and ends go
 * out as BoardStateChangeEvent.
 */
#include "pickups/boards/player_board_ride_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/boards/board_state_change_event.hpp"
#include "pickups/model/events/activate_board_event.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/await_or_release.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/scene_object.hpp"
#include "presentation/model/animation/animation_utilities.hpp"
#include "presentation/model/animation/attach_points_component.hpp"
#include "presentation/model/events/camera_shake_event.hpp"

namespace zarn::tubeway2 {

namespace {

// A missing board object is tolerated: the ride's state, counters and events carry on without
// anything to show.
void Show(PlayerBoardRideComponent& ride, bool visible) {
    if (plat::SceneObject* board = ride.BoardInstance.try_get()) board->set_active(visible);
}

}  // namespace

PlayerBoardRideSystem::PlayerBoardRideSystem(const BoardsConfig& config) {
    // Checked first because front() below needs at least one entry.
    if (config.Boards.empty())
        throw plat::InvalidOperationException(
            plat::format("The boards configuration '{0}' lists no board to ride", config.name()));
    _board = config.Boards.front().Board;
    _overrideController = config.Boards.front().OverrideController;
}

plat::async::Task<> PlayerBoardRideSystem::Load(plat::ecs::Systems&) {
    // A run that ended without the tear-down still holds the last model.
    _template.release();
    plat::LoadHandle<plat::Template> load = plat::current_assets().load<plat::Template>(_board.key());
    co_await plat::await_or_release(load);
    // The member takes the handle only after the wait has succeeded, so a failed load leaves it
    // empty.
    _template = load;
}

void PlayerBoardRideSystem::init(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players) AttachBoard(e);
}

// Every check that can throw comes before the copy is made, so a player that fails one gets no
// stray board and keeps its ride component untouched.
void PlayerBoardRideSystem::AttachBoard(plat::ecs::Entity e) {
    const VfxEventListener* listener = _vfx->get(e).EventListener.try_get();
    if (!listener) throw plat::InvalidOperationException("The player has no effect listener to carry a board");
    const plat::SceneObject& object = listener->owner();
    const auto* points = object.get_component<AttachPointsComponent>();
    if (!points)
        throw plat::InvalidOperationException(
            plat::format("The player's effect listener object '{0}' has no AttachPointsComponent", object.name()));
    const common::DataTag tag = common::DataTags::AttachPoint::Character_Board;
    plat::Transform* point = points->GetAttachPoint(tag);
    if (!point)
        throw plat::InvalidOperationException(
            plat::format("The attach points of '{0}' have no board attach point {1}", object.name(), tag));
    const plat::Template* model = _template.result();
    if (!model || !model->root())
        throw plat::InvalidOperationException(plat::format("The board model '{0}' is not loaded",
                                                           _template.valid() ? _template.debug_name() : _board.guid()));

    plat::SceneObject& board = model->instantiate(point);
    board.set_active(false);
    PlayerBoardRideComponent& ride = common::EcsPoolExtensions::GetOrAdd(*_rides, e);
    // A run left without its tear-down still holds the last board.
    if (plat::SceneObject* old = ride.BoardInstance.try_get()) old->destroy();
    // Clears states, collisions and the handle left from an earlier run, so the old board has to
    // be destroyed before this line.
    ride = PlayerBoardRideComponent{};
    ride.BoardInstance = board;

    // The character build gave the animator its own copy of the character's override controller,
    // so the merge changes this player only. A character without one has nothing to merge into.
    plat::Animator* animator = _references->get(e).Animator.try_get();
    // A null controller or one of another type casts to null, which skips the merge but keeps the
    // board.
    auto* target = animator ? dynamic_cast<plat::AnimatorOverrideController*>(animator->controller().get()) : nullptr;
    if (target && _overrideController)
        AnimationUtilities::MergeAnimatorOverrideControllers(*_overrideController, *target);
}

void PlayerBoardRideSystem::run(plat::ecs::Systems&) {
    plat::ecs::World& world = *_world;
    bool activated = false;
    for (const ActivateBoardEvent& request : _shared->Events.All<ActivateBoardEvent>()) {
        const plat::ecs::Entity e = request.Entity;
        // An event can name an entity that has since gone, so the alive test precedes the pool
        // lookups.
        if (!world.is_alive(e) || !_rides->has(e) || !_charges->has(e)) continue;
        PlayerBoardRideComponent& ride = _rides->get(e);
        // ActivateBoard sets the ride to Riding, so a second request for the same player in this
        // frame stops here and the ride is counted once.
        if (_charges->get(e).State != ChargeState::Draining || ride.State != BoardState::Charging) continue;
        ride.LastState = BoardState::Activated;
        ActivateBoard(e);
        activated = true;
    }

    for (const plat::ecs::Entity e : _riders) {
        PlayerBoardRideComponent& ride = _rides->get(e);
        const ChargeState charge = _charges->get(e).State;
        // Whether the ride was still on when this pass began: the previous pass left it riding.
        const bool rideWasOn = ride.LastState == BoardState::Riding || ride.LastState == BoardState::Activated;
        // Skipped in a pass that started a ride, so that Activated stays readable until the next
        // pass replaces it with Riding.
        if (!activated) ride.LastState = ride.State;
        if (ride.State == BoardState::Riding) {
            // Collisions are counted down outside this class; a ride starts with 1, so one hit
            // brings it to 0 and ends it.
            if (ride.RemainingCollisions > 0) continue;
            // Lost makes rideWasOn false in the next pass, so the charge's follow-up end adds no
            // time and no second shake.
            ride.LastState = BoardState::Lost;
            DeactivateBoard(e, BoardStateChangeReason::Collision, true);
        }
        // After a hit the state is already Charging, so one pass does not end the same ride twice.
        // A disabled charge leaves the ride as it is.
        if (charge != ChargeState::Disabled && ride.State == BoardState::Deactivated)
            DeactivateBoard(e, BoardStateChangeReason::EnergyEmpty, rideWasOn);
    }
}

void PlayerBoardRideSystem::ActivateBoard(plat::ecs::Entity e) {
    PlayerBoardRideComponent& ride = _rides->get(e);
    ride.RemainingCollisions = 1;
    ride.State = BoardState::Riding;
    Show(ride, true);
    common::EcsPoolExtensions::GetOrAdd(*_activeTimes, e).ActivationTime = _shared->Time.Total;
    _shared->Run->BoardActivatedTimes += 1;
    _shared->Events.Push(
        BoardStateChangeEvent{BoardState::Riding, BoardStateChangeReason::Activated, _charges->get(e).State});
}

void PlayerBoardRideSystem::DeactivateBoard(plat::ecs::Entity e, BoardStateChangeReason reason, bool rideWasOn) {
    PlayerBoardChargeComponent& charge = _charges->get(e);
    PlayerBoardRideComponent& ride = _rides->get(e);
    charge.Energy = 0.0f;
    // Must read the collisions before they are reset below: a ride that ran out of energy still
    // has 1 left and must not shake the camera.
    if (rideWasOn && ride.RemainingCollisions <= 0)
        _shared->Events.Push(CameraShakeEvent{common::DataTags::Camera::Shake_BoardCollision});
    ride.RemainingCollisions = 0;
    ride.State = BoardState::Charging;
    Show(ride, false);
    // A ride started at 12.0 and ended at 20.5 adds 8.5 to the run's total.
    if (rideWasOn)
        _shared->Run->HoverboardTime +=
            _shared->Time.Total - common::EcsPoolExtensions::GetOrFallback(*_activeTimes, e).ActivationTime;
    // The event says Deactivated although the ride itself is already back to Charging, ready for
    // the next request.
    _shared->Events.Push(BoardStateChangeEvent{BoardState::Deactivated, reason, charge.State});
}

void PlayerBoardRideSystem::destroy(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _riders) {
        PlayerBoardRideComponent& ride = _rides->get(e);
        if (plat::SceneObject* board = ride.BoardInstance.try_get()) board->destroy();
        // With the handle cleared, the next AttachBoard finds no old board to destroy.
        ride.BoardInstance = {};
    }
    _template.release();
}

}  // namespace zarn::tubeway2
