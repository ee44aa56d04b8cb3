#pragma once

#include <string>

#include "player/model/input/gesture.hpp"

namespace zarn::tubeway2 {

// A gesture kept for a grace period, so that one that cannot be honoured yet (a jump just
// before landing) is tried again until it runs out.
struct GracefulGesture {
    Gesture Kind = Gesture::None;
    float RemainingSeconds = 0.0f;
    bool WasOverUI = false;

    static const GracefulGesture None;

    GracefulGesture() = default;
    GracefulGesture(Gesture kind, float remainSeconds, bool wasOverUI)
        : Kind(kind), RemainingSeconds(remainSeconds), WasOverUI(wasOverUI) {}

    bool IsActive() const { return Kind != Gesture::None; }
    bool IsUp() const { return Kind == Gesture::Up; }
    bool IsDown() const { return Kind == Gesture::Down; }
    bool IsLeft() const { return Kind == Gesture::Left; }
    bool IsRight() const { return Kind == Gesture::Right; }
    // A double tap is not a tap.
    bool IsTap() const { return Kind == Gesture::SingleTap; }

    // "GracefulGesture(None)", or "GracefulGesture(Up, 0.1 seconds)".
    std::string ToString() const;
};

inline const GracefulGesture GracefulGesture::None{};

}  // namespace zarn::tubeway2
