#pragma once

#include "platform/base/math_types.hpp"
#include "platform/input/key_code.hpp"

namespace plat {

class InputInjector;
class Screen;

// What a desktop front-end turns keys and the mouse into: the arrow keys and W, A, S, D become
// swipes of touch finger 1 from the screen's centre (over two frames, swipe_distance pixels),
// Space a tap there, the mouse's left button touch finger 0; every other key is passed on as a
// key (F1, F2, the digits ...). The front-end reports each key once per press (no auto-repeat)
// and mouse positions in pixels from the bottom left.
class KeyToTouchMapper {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kKeyFinger = 1;

    KeyToTouchMapper(InputInjector& injector, const Screen& screen) : injector_(injector), screen_(screen) {}

    // A tenth of the screen's smaller side unless set: far past the game's swipe threshold on
    // any canvas scaled to the screen.
    float swipe_distance() const noexcept;
    void set_swipe_distance(float pixels);  // finite and > 0, else ArgumentOutOfRangeException

    void key_down(KeyCode key);
    void key_up(KeyCode key);
    void mouse_down(const Vec2& position);
    void mouse_move(const Vec2& position);
    void mouse_up(const Vec2& position);

private:
    InputInjector& injector_;
    const Screen& screen_;
    float distance_ = 0.0f;  // 0: the default
};

}  // namespace plat
