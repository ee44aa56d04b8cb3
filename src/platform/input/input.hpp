#pragma once

#include <bitset>
#include <deque>
#include <vector>

#include "platform/engine/module.hpp"
#include "platform/input/key_code.hpp"
#include "platform/input/touch.hpp"

namespace plat {

// The touches and keys of the current frame. What is injected (InputInjector, or a front-end
// through it) waits until the input phase of the next frame; each frame takes at most one
// event per finger and per key, so a tap injected at once still spans two frames. Main thread
// only.
class Input final : public EngineModule {
public:
    // The engine's input, added on first use.
    static Input& of(Engine& engine);

    // Touches in the order their fingers came down; an ended touch stays for its Ended frame.
    int touch_count() const noexcept { return static_cast<int>(touches_.size()); }
    // IndexOutOfRangeException outside 0..touch_count() - 1.
    const Touch& touch(int index) const;

    // Went down in this frame; is down; went up in this frame.
    bool key_down(KeyCode key) const noexcept;
    bool key_held(KeyCode key) const noexcept;
    bool key_up(KeyCode key) const noexcept;

    // Takes this frame's events; the engine calls it in the input phase.
    void latch();
    void on_phase(Phase phase, Engine& engine) override;

private:
    friend class InputInjector;

    struct TouchEvent {
        int finger = 0;
        Vec2 position{0.0f};
        TouchPhase phase = TouchPhase::Began;
    };
    struct KeyEvent {
        KeyCode key = KeyCode::None;
        bool down = false;
    };

    void queue_touch(const TouchEvent& event);
    void queue_key(const KeyEvent& event);
    // After everything queued so far: whether the finger or key is down.
    bool finger_will_be_down(int finger) const noexcept;
    // Down in this frame (not ending) or with events still to play.
    bool finger_busy(int finger) const noexcept;
    bool key_will_be_down(KeyCode key) const noexcept;

    std::vector<Touch> touches_;
    std::deque<TouchEvent> pending_touches_;
    std::deque<KeyEvent> pending_keys_;
    std::vector<int> fingers_down_;  // as queued
    std::bitset<kKeyCodeCount> keys_queued_down_, held_, went_down_, went_up_;
    std::vector<int> taken_;  // scratch: fingers served in this latch
};

}  // namespace plat
