/*
 * Events pass from a queue into the state of the frame. queue_touch and queue_key append them and
 * also record, in fingers_down_ and keys_queued_down_, how things will stand once the whole queue
 * has played. In the input phase latch() moves at most one event per finger and per key into
 * touches_ and the key bits, which the public queries read. What it leaves behind stays queued in
 * order for later frames.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <string>

#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"

namespace plat {

namespace {
std::size_t index_of(KeyCode key) { return static_cast<std::size_t>(key); }
// Guards every use of a key as a bitset index; the queries answer false for a key that fails it,
// and queue_key throws.
bool valid(KeyCode key) { return index_of(key) < kKeyCodeCount && key != KeyCode::None; }
}  // namespace

Input& Input::of(Engine& engine) {
    if (Input* input = engine.module<Input>()) return *input;
    return engine.add_module(std::make_unique<Input>());
}

const Touch& Input::touch(int index) const {
    if (index < 0 || index >= touch_count())
        throw IndexOutOfRangeException("Touch " + std::to_string(index) +
                                       " does not exist: " + std::to_string(touch_count()) + " touches in this frame.");
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::key_down(KeyCode key) const noexcept { return valid(key) && went_down_[index_of(key)]; }
bool Input::key_held(KeyCode key) const noexcept { return valid(key) && held_[index_of(key)]; }
bool Input::key_up(KeyCode key) const noexcept { return valid(key) && went_up_[index_of(key)]; }

void Input::on_phase(Phase phase, Engine& /*engine*/) {
    if (phase == Phase::Input) latch();
}

bool Input::finger_will_be_down(int finger) const noexcept {
    return std::find(fingers_down_.begin(), fingers_down_.end(), finger) != fingers_down_.end();
}

bool Input::finger_busy(int finger) const noexcept {
    for (const TouchEvent& e : pending_touches_)
        if (e.finger == finger) return true;
    // A finger that ended in this frame is still listed in touches_ but does not count as busy, so
    // a new gesture can be queued at once.
    for (const Touch& t : touches_)
        if (t.finger_id == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return false;
}

bool Input::key_will_be_down(KeyCode key) const noexcept { return valid(key) && keys_queued_down_[index_of(key)]; }

void Input::queue_touch(const TouchEvent& event) {
    // Checked against the queue's outcome, not the current frame, so Began and Ended can be queued
    // together before either has played. A rejected event throws before anything is changed.
    const bool down = finger_will_be_down(event.finger);
    if (event.phase == TouchPhase::Began) {
        if (down) throw InvalidOperationException("Finger " + std::to_string(event.finger) + " is down already.");
        fingers_down_.push_back(event.finger);
    } else {
        if (!down) throw InvalidOperationException("Finger " + std::to_string(event.finger) + " is not down.");
        if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled)
            fingers_down_.erase(std::find(fingers_down_.begin(), fingers_down_.end(), event.finger));
    }
    pending_touches_.push_back(event);
}

void Input::queue_key(const KeyEvent& event) {
    if (!valid(event.key)) throw ArgumentException("KeyCode::None is not a key.", "key");
    keys_queued_down_[index_of(event.key)] = event.down;
    pending_keys_.push_back(event);
}

void Input::latch() {
    // Touches that ended last frame are gone; the others stand still unless an event moves them.
    touches_.erase(
        std::remove_if(touches_.begin(), touches_.end(),
                       [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
        touches_.end());
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.delta = Vec2(0.0f);
    }
    taken_.clear();
    // With Began, Moved, Ended queued for finger 0 and Began for finger 1, this frame takes both
    // Began events, the next takes Moved and the third Ended. Skipped events keep their place, so
    // each finger's order holds.
    for (auto it = pending_touches_.begin(); it != pending_touches_.end();) {
        if (std::find(taken_.begin(), taken_.end(), it->finger) != taken_.end()) {
            ++it;
            continue;
        }
        taken_.push_back(it->finger);
        const auto touch =
            std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger_id == it->finger; });
        if (it->phase == TouchPhase::Began) {
            // An earlier touch of the same finger is gone by now: it had ended, and the cleanup
            // above removed it.
            touches_.push_back(Touch{it->finger, it->position, Vec2(0.0f), TouchPhase::Began});
        } else if (touch != touches_.end()) {
            // A cancel brings no real position, so the touch keeps its last one. Otherwise the
            // delta is taken before the position is overwritten: from x 100 to 130 gives 30.
            if (it->phase != TouchPhase::Canceled) {
                touch->delta = it->position - touch->position;
                touch->position = it->position;
            }
            touch->phase = it->phase;
        }
        it = pending_touches_.erase(it);
    }

    // These two sets describe a single frame, unlike held_, which carries over.
    went_down_.reset();
    went_up_.reset();
    std::bitset<kKeyCodeCount> served;
    for (auto it = pending_keys_.begin(); it != pending_keys_.end();) {
        const std::size_t k = index_of(it->key);
        if (served[k]) {
            ++it;
            continue;
        }
        served[k] = true;
        // Comparing with held_ drops repeats: a second down of a held key sets nothing, though it
        // still uses up that key's turn in this frame.
        if (it->down && !held_[k]) {
            held_[k] = true;
            went_down_[k] = true;
        } else if (!it->down && held_[k]) {
            held_[k] = false;
            went_up_[k] = true;
        }
        it = pending_keys_.erase(it);
    }
}

}  // namespace plat
