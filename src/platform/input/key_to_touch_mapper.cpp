/*
 * Translates keyboard and mouse into calls on the injector. Arrow keys and WASD become swipes from
 * the screen's centre and Space a tap there, while other keys pass through as keys. The mouse
 * drives a touch directly, with each handler first asking whether its finger is down, because the
 * injector throws on an event that does not fit.
 */
#include "platform/input/key_to_touch_mapper.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/errors.hpp"
#include "platform/engine/services.hpp"
#include "platform/input/input_injector.hpp"

namespace plat {

namespace {

// The swipe a key stands for; zero for none.
Vec2 swipe_of(KeyCode key) {
    // Up is positive y, as touch positions have their origin at the bottom left.
    switch (key) {
        case KeyCode::UpArrow:
        case KeyCode::W: return Vec2(0.0f, 1.0f);
        case KeyCode::DownArrow:
        case KeyCode::S: return Vec2(0.0f, -1.0f);
        case KeyCode::LeftArrow:
        case KeyCode::A: return Vec2(-1.0f, 0.0f);
        case KeyCode::RightArrow:
        case KeyCode::D: return Vec2(1.0f, 0.0f);
        default: return Vec2(0.0f);
    }
}

}  // namespace

float KeyToTouchMapper::swipe_distance() const noexcept {
    // A distance above 0 has been set explicitly; otherwise it is a tenth of the screen's shorter
    // side, worked out on each call. A 450 x 1000 screen gives 45 pixels.
    if (distance_ > 0.0f) return distance_;
    return 0.1f * static_cast<float>(std::min(screen_.width(), screen_.height()));
}

void KeyToTouchMapper::set_swipe_distance(float pixels) {
    if (!std::isfinite(pixels) || pixels <= 0.0f)
        throw ArgumentOutOfRangeException("pixels", "A swipe distance must be a finite number of pixels > 0.");
    distance_ = pixels;
}

void KeyToTouchMapper::key_down(KeyCode key) {
    const Vec2 swipe = swipe_of(key);
    if (swipe != Vec2(0.0f) || key == KeyCode::Space) {
        // One keyboard gesture at a time: a key while the last one still plays is dropped.
        if (injector_.finger_busy(kKeyFinger)) return;
        if (key == KeyCode::Space) injector_.tap(screen_.centre(), kKeyFinger);
        else injector_.swipe(screen_.centre(), swipe, swipe_distance(), 2, kKeyFinger);
        return;
    }
    // Gesture keys have returned by now, so they do not reach Input as keys and its key queries do
    // not see them from here.
    if (key != KeyCode::None) injector_.key_down(key);
}

void KeyToTouchMapper::key_up(KeyCode key) {
    // A gesture ends its own touch, so releasing its key has nothing to do.
    if (swipe_of(key) != Vec2(0.0f) || key == KeyCode::Space || key == KeyCode::None) return;
    injector_.key_up(key);
}

void KeyToTouchMapper::mouse_down(const Vec2& position) {
    if (!injector_.finger_down(kMouseFinger)) injector_.begin_touch(kMouseFinger, position);
}

void KeyToTouchMapper::mouse_move(const Vec2& position) {
    // Movement without a pressed button is dropped here.
    if (injector_.finger_down(kMouseFinger)) injector_.move_touch(kMouseFinger, position);
}

void KeyToTouchMapper::mouse_up(const Vec2& position) {
    // Ignores a release whose press did not begin a touch.
    if (injector_.finger_down(kMouseFinger)) injector_.end_touch(kMouseFinger, position);
}

}  // namespace plat
