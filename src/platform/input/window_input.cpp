/*
 * Turns window events into calls on the mapper and the application. Mouse positions are converted
 * with the last window size set and the screen's size at that moment, keys pass a filter on held_,
 * and focus is forwarded when it flips. Set the window size before sending mouse events, since the
 * initial 1 x 1 scales positions far off the screen.
 */
#include "platform/input/window_input.hpp"

#include <cstddef>

#include "platform/engine/services.hpp"
#include "platform/input/key_to_touch_mapper.hpp"

namespace plat {

Vec2 window_to_screen(const Vec2& window_pixel, const Vec2& window_size, const Vec2& screen_size) noexcept {
    const Vec2 scale = screen_size / window_size;
    // With an 800 x 600 window on a 1600 x 1200 screen the scale is 2, so window pixel (0, 0)
    // gives (1, 1199).
    return Vec2((window_pixel.x + 0.5f) * scale.x, screen_size.y - (window_pixel.y + 0.5f) * scale.y);
}

WindowInput::WindowInput(KeyToTouchMapper& mapper, Application& application, const Screen& screen)
    : mapper_(mapper), application_(application), screen_(screen) {}

void WindowInput::set_window_size(int width, int height) noexcept {
    if (width > 0 && height > 0) window_size_ = Vec2(static_cast<float>(width), static_cast<float>(height));
}

Vec2 WindowInput::to_screen(const Vec2& window_pixel) const noexcept {
    return window_to_screen(window_pixel, window_size_,
                            Vec2(static_cast<float>(screen_.width()), static_cast<float>(screen_.height())));
}

void WindowInput::key(KeyCode key, bool down, bool repeat) {
    const auto index = static_cast<std::size_t>(key);
    // The range check has to precede held_.test, which throws std::out_of_range for an index past
    // the bitset.
    if (key == KeyCode::None || index >= kKeyCodeCount || repeat) return;
    if (held_.test(index) == down) return;
    held_.set(index, down);
    if (down) mapper_.key_down(key);
    else mapper_.key_up(key);
}

void WindowInput::mouse_button(const Vec2& window_pixel, bool down) {
    if (down) mapper_.mouse_down(to_screen(window_pixel));
    else mapper_.mouse_up(to_screen(window_pixel));
}

void WindowInput::mouse_move(const Vec2& window_pixel) { mapper_.mouse_move(to_screen(window_pixel)); }

void WindowInput::focus(bool focused) {
    // Because of this check, close() on a window that has already lost focus sends no second focus
    // event.
    if (focused == focused_) return;
    focused_ = focused;
    application_.inject_focus(focused);
}

void WindowInput::close() {
    focus(false);
    application_.quit();
}

}  // namespace plat
