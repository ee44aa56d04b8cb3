/*
 * Defines the gestures that touch input is reduced to, and the text name of each.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// A recognised touch gesture.
enum class Gesture : std::int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4, SingleTap = 5, DoubleTap = 6 };

// A new enumerator needs its own row here; the compiler does not tie the table to the enum.
inline constexpr plat::EnumEntry<Gesture> kGestureEntries[] = {
    {Gesture::None, "None"},           {Gesture::Up, "Up"},       {Gesture::Down, "Down"},
    {Gesture::Left, "Left"},           {Gesture::Right, "Right"}, {Gesture::SingleTap, "SingleTap"},
    {Gesture::DoubleTap, "DoubleTap"},
};
// The argument's value is unused; its type selects the overload.
constexpr std::span<const plat::EnumEntry<Gesture>> enum_entries(Gesture) { return kGestureEntries; }

}  // namespace zarn::tubeway2
