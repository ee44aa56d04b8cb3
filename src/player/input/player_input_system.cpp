/*
 * Turns gesture events into movement commands through a one-gesture buffer on each player. A run
 * ages the buffer, lets new events replace it, holds it while blocked, then offers it to the
 * movement helper's tests. A test that passes empties the buffer and leaves a Try component on the
 * player, so one swipe yields at most one command.
 */
#include "player/input/player_input_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "player/model/configs/input_config.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/events/gesture_event.hpp"
#include "player/model/events/try_activate_board_event.hpp"

namespace zarn::tubeway2 {

namespace {

// The system keeps the returned reference for its lifetime, so the fallback has to be static;
// there is one for each config type.
template <class T>
const T& OrDefaults(const T* config) {
    static const T defaults;
    return config ? *config : defaults;
}

// Other kinds neither enter the buffer nor push out a swipe already waiting there.
bool IsBuffered(Gesture gesture) {
    switch (gesture) {
        case Gesture::Up:
        case Gesture::Down:
        case Gesture::Left:
        case Gesture::Right:
        case Gesture::SingleTap: return true;
        default: return false;
    }
}

}  // namespace

PlayerInputSystem::PlayerInputSystem(common::Log log, const InputConfig* inputConfig,
                                     const PlayerMovementConfig* movementConfig)
    : _log(std::move(log)), _inputConfig(OrDefaults(inputConfig)), _movementConfig(OrDefaults(movementConfig)) {}

void PlayerInputSystem::init(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _withoutInput) _inputs->add(e).Gesture = GracefulGesture::None;
}

void PlayerInputSystem::destroy(plat::ecs::Systems&) {
    // Removes the input component from every player that has one, not just from those init gave it
    // to.
    for (const plat::ecs::Entity e : _players) _inputs->del(e);
}

void PlayerInputSystem::run(plat::ecs::Systems&) {
    // A paused game keeps the buffered gesture as it is.
    if (_shared->Time.Paused) return;
    for (const plat::ecs::Entity e : _players) Process(e, _inputs->get(e));
}

float PlayerInputSystem::GracePeriodOf(Gesture gesture) const {
    switch (gesture) {
        case Gesture::Up: return _inputConfig.GracePeriodUp;
        case Gesture::Down: return _inputConfig.GracePeriodDown;
        case Gesture::Left: return _inputConfig.GracePeriodLeft;
        case Gesture::Right: return _inputConfig.GracePeriodRight;
        // Taps end up here.
        default: return _inputConfig.GracePeriodTap;
    }
}

void PlayerInputSystem::Process(plat::ecs::Entity player, PlayerInputComponent& input) {
    const TimeData& time = _shared->Time;
    GracefulGesture& buffer = input.Gesture;

    // Ageing comes before the new events, so a fresh gesture keeps its full grace period in its
    // first frame. With 0.20 s left, a 0.05 s frame leaves 0.15 s; with 0.04 s left the buffer
    // empties.
    const float remaining = buffer.RemainingSeconds - time.Delta;
    buffer = remaining > 0.0f ? GracefulGesture(buffer.Kind, remaining, buffer.WasOverUI) : GracefulGesture::None;

    // The last gesture of the frame wins.
    for (const GestureEvent& event : _shared->Events.All<GestureEvent>())
        if (IsBuffered(event.Gesture))
            buffer = GracefulGesture(event.Gesture, GracePeriodOf(event.Gesture), event.WasOverUI);

    if (input.BlockedGestures) {
        // The map's value is the total game time at which the block ends: an entry of 12.0 still
        // holds the gesture at 11.9 and lets it through at 12.0.
        const auto blocked = input.BlockedGestures->find(buffer.Kind);
        // Held, still ageing, until the block lifts.
        if (blocked != input.BlockedGestures->end() && blocked->second > time.Total) return;
    }

    MovementHelper& movement = *_movement;
    // What is swiped during a rewind is not kept for after it.
    if (buffer.IsActive() && movement.IsRewinding(player)) {
        // Emptied even though no command came of it, unlike a gesture that merely fails its test
        // and waits for the next frame.
        buffer = GracefulGesture::None;
        return;
    }

    using common::EcsPoolExtensions::GetOrAdd;
    if (buffer.IsLeft() && movement.CanChangeLane(player, Lanes::Direction::Left)) {
        buffer = GracefulGesture::None;
        // GetOrAdd overwrites a command still on the player, where a plain add would need the
        // component to be absent.
        GetOrAdd(*_tryLane, player).Direction = Lanes::Direction::Left;
    }
    if (buffer.IsRight() && movement.CanChangeLane(player, Lanes::Direction::Right)) {
        buffer = GracefulGesture::None;
        GetOrAdd(*_tryLane, player).Direction = Lanes::Direction::Right;
    }
    if (buffer.IsUp() && movement.CanJump(player, _movementConfig.CoyoteTimeDuration())) {
        buffer = GracefulGesture::None;
        GetOrAdd(*_tryJump, player).Velocity = _movementConfig.InitialJumpVelocity();
    }
    // On the ground a swipe down rolls; in the air the same swipe dives, never both.
    if (buffer.IsDown() && movement.CanRoll(player)) {
        // Clearing the buffer here keeps the dive test below from seeing the same swipe.
        buffer = GracefulGesture::None;
        GetOrAdd(*_tryRoll, player).Duration = _movementConfig.RollForSeconds();
    }
    if (buffer.IsDown() && movement.CanDive(player)) {
        buffer = GracefulGesture::None;
        GetOrAdd(*_tryDive, player).Velocity = _movementConfig.InitialDiveVelocity();
    }
    // The tap stays buffered, so the request repeats every frame of its grace period.
    if (buffer.IsTap() && !buffer.WasOverUI && !movement.IsDying(player) && !movement.IsRewinding(player))
        _shared->Events.Push(TryActivateBoardEvent{player});
}

}  // namespace zarn::tubeway2
