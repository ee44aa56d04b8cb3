#pragma once

#include <span>

#include "platform/base/enum_traits.hpp"
#include "platform/base/math_types.hpp"

namespace plat {

// Began in the frame the finger comes down, Ended (or Canceled) in the frame it leaves; Moved
// or Stationary in the frames between.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

inline constexpr EnumEntry<TouchPhase> kTouchPhaseEntries[] = {
    {TouchPhase::Began, "Began"}, {TouchPhase::Moved, "Moved"},       {TouchPhase::Stationary, "Stationary"},
    {TouchPhase::Ended, "Ended"}, {TouchPhase::Canceled, "Canceled"},
};
constexpr std::span<const EnumEntry<TouchPhase>> enum_entries(TouchPhase) { return kTouchPhaseEntries; }

// One finger on the screen in this frame. Positions in pixels, origin at the bottom left.
struct Touch {
    int finger_id = 0;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace plat
