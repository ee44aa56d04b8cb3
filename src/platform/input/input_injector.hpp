#pragma once

#include "platform/base/math_types.hpp"
#include "platform/input/key_code.hpp"

namespace plat {

class Engine;
class Input;

// Feeds touches and keys to the engine's Input, for tests and the window front-end. Every
// call queues one event; a frame takes at most one event per finger and per key, so the
// composite gestures play over several frames. Positions in pixels, origin at the bottom left.
// Beginning a finger that is down, or moving or ending one that is not (counting what is
// queued), throws InvalidOperationException.
class InputInjector {
public:
    explicit InputInjector(Engine& engine);
    explicit InputInjector(Input& input) : input_(input) {}

    void begin_touch(int finger, const Vec2& position);
    void move_touch(int finger, const Vec2& position);
    void end_touch(int finger, const Vec2& position);
    void cancel_touch(int finger);
    // Whether the finger is down once everything queued so far has played.
    bool finger_down(int finger) const noexcept;
    // Whether the finger is down now or has queued events still to play.
    bool finger_busy(int finger) const noexcept;

    // Began in one frame, Ended at the same place in the next.
    void tap(const Vec2& position, int finger = 0);
    // Began at from, then over_frames moves of equal length (one per frame) to
    // from + normalize(direction) * distance, then Ended there. over_frames >= 1, else
    // ArgumentOutOfRangeException.
    void swipe(const Vec2& from, const Vec2& direction, float distance, int over_frames = 2, int finger = 0);

    void key_down(KeyCode key);
    void key_up(KeyCode key);
    // Down in one frame, up in the next.
    void press(KeyCode key);

private:
    Input& input_;
};

}  // namespace plat
