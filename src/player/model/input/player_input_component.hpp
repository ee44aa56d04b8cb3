#pragma once

#include <map>
#include <optional>

#include "player/model/input/gesture.hpp"
#include "player/model/input/graceful_gesture.hpp"

namespace zarn::tubeway2 {

// The player's buffered gesture, and the game time (Time.Total) until which each kind of
// gesture is blocked.
struct PlayerInputComponent {
    GracefulGesture Gesture;
    // Made on first use.
    std::optional<std::map<tubeway2::Gesture, float>> BlockedGestures;

    void AddBlockedGesture(tubeway2::Gesture gesture, float blockUntil) { Blocked()[gesture] = blockUntil; }
    // Game time is never below 0, so 0 lifts the block.
    void UnblockGesture(tubeway2::Gesture gesture) { Blocked()[gesture] = 0.0f; }

private:
    std::map<tubeway2::Gesture, float>& Blocked() {
        if (!BlockedGestures) BlockedGestures.emplace();
        return *BlockedGestures;
    }
};

}  // namespace zarn::tubeway2
