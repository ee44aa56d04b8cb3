#pragma once

#include <bitset>

#include "platform/base/math_types.hpp"
#include "platform/input/key_code.hpp"

namespace plat {

class Application;
class KeyToTouchMapper;
class Screen;

// Window pixels (origin top left, y down) to screen pixels (origin bottom left, y up), each
// axis scaled on its own; a window pixel stands for its centre. Sizes must be positive.
Vec2 window_to_screen(const Vec2& window_pixel, const Vec2& window_size, const Vec2& screen_size) noexcept;

// Where a window's events go: keys and the left mouse button through the mapper as touches
// and keys, focus and closing to the application. Drops what a phone would never report:
// auto-repeated key downs, a second down of a held key, an up of a key that is not down.
class WindowInput {
public:
    WindowInput(KeyToTouchMapper& mapper, Application& application, const Screen& screen);

    // In window pixels; 1 x 1 until told. Non-positive sizes are ignored.
    void set_window_size(int width, int height) noexcept;

    void key(KeyCode key, bool down, bool repeat);
    void mouse_button(const Vec2& window_pixel, bool down);
    void mouse_move(const Vec2& window_pixel);
    void focus(bool focused);
    // Closing the window: the focus goes first, as on a phone sent home, then the game quits.
    void close();

private:
    Vec2 to_screen(const Vec2& window_pixel) const noexcept;

    KeyToTouchMapper& mapper_;
    Application& application_;
    const Screen& screen_;
    Vec2 window_size_{1.0f, 1.0f};
    std::bitset<kKeyCodeCount> held_;
    bool focused_ = true;
};

}  // namespace plat
