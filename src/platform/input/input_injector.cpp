/*
 * Turns calls into events on Input's queues and keeps no state of its own. The composite gestures
 * queue all their events at once and rely on Input to spread them over frames. The order of the
 * calls is therefore the order of play, and a gesture's later events are still waiting when the
 * call returns.
 */
#include "platform/input/input_injector.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/base/errors.hpp"
#include "platform/input/input.hpp"

namespace plat {

InputInjector::InputInjector(Engine& engine) : input_(Input::of(engine)) {}

void InputInjector::begin_touch(int finger, const Vec2& position) {
    input_.queue_touch({finger, position, TouchPhase::Began});
}

void InputInjector::move_touch(int finger, const Vec2& position) {
    input_.queue_touch({finger, position, TouchPhase::Moved});
}

void InputInjector::end_touch(int finger, const Vec2& position) {
    input_.queue_touch({finger, position, TouchPhase::Ended});
}

// The zero position is only a filler, as Input ignores it for a canceled touch.
void InputInjector::cancel_touch(int finger) { input_.queue_touch({finger, Vec2(0.0f), TouchPhase::Canceled}); }

bool InputInjector::finger_down(int finger) const noexcept { return input_.finger_will_be_down(finger); }
bool InputInjector::finger_busy(int finger) const noexcept { return input_.finger_busy(finger); }

void InputInjector::tap(const Vec2& position, int finger) {
    begin_touch(finger, position);
    end_touch(finger, position);
}

void InputInjector::swipe(const Vec2& from, const Vec2& direction, float distance, int over_frames, int finger) {
    // Both checks come before begin_touch, so a refused swipe does not leave a finger down.
    if (over_frames < 1)
        throw ArgumentOutOfRangeException("over_frames", "A swipe takes at least one frame of movement.");
    if (!std::isfinite(distance)) throw ArgumentOutOfRangeException("distance", "A swipe's distance must be finite.");
    const float len = glm::length(direction);
    // A zero or non-finite length gives a zero unit vector: the swipe still plays all its events
    // but stays at its start.
    const Vec2 unit = len > 0.0f && std::isfinite(len) ? direction / len : Vec2(0.0f);
    begin_touch(finger, from);
    // Each point is computed from the start, so rounding does not add up. A distance of 100 over 2
    // frames moves to 50 and then 100; with Began and Ended the gesture takes 4 frames.
    for (int i = 1; i <= over_frames; ++i)
        move_touch(finger, from + unit * (distance * static_cast<float>(i) / static_cast<float>(over_frames)));
    end_touch(finger, from + unit * distance);
}

void InputInjector::key_down(KeyCode key) { input_.queue_key({key, true}); }
void InputInjector::key_up(KeyCode key) { input_.queue_key({key, false}); }

void InputInjector::press(KeyCode key) {
    key_down(key);
    key_up(key);
}

}  // namespace plat
