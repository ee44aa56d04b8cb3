/*
 * Describes a stumble by its timing and by where the hit landed on three axes, and gives each axis
 * enum a table of names. The enum_entries overloads hand out those tables, so a new enumerator
 * needs a table entry too.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// Where a stumbling hit came from.
enum class StumbleSide : std::int32_t { None = 0, Left = -1, Right = 1 };
enum class StumbleDepth : std::int32_t { None = 0, Back = -1, Front = 1 };
// Zero means Middle here, so unlike the other two axes there is no value for an unknown height.
enum class StumbleHeight : std::int32_t { Middle = 0, Low = -1, High = 1 };

inline constexpr plat::EnumEntry<StumbleSide> kStumbleSideEntries[] = {
    {StumbleSide::None, "None"}, {StumbleSide::Left, "Left"}, {StumbleSide::Right, "Right"}};
// The argument's value is ignored; its type alone selects the overload.
constexpr std::span<const plat::EnumEntry<StumbleSide>> enum_entries(StumbleSide) { return kStumbleSideEntries; }

inline constexpr plat::EnumEntry<StumbleDepth> kStumbleDepthEntries[] = {
    {StumbleDepth::None, "None"}, {StumbleDepth::Back, "Back"}, {StumbleDepth::Front, "Front"}};
constexpr std::span<const plat::EnumEntry<StumbleDepth>> enum_entries(StumbleDepth) { return kStumbleDepthEntries; }

inline constexpr plat::EnumEntry<StumbleHeight> kStumbleHeightEntries[] = {
    {StumbleHeight::Middle, "Middle"}, {StumbleHeight::Low, "Low"}, {StumbleHeight::High, "High"}};
constexpr std::span<const plat::EnumEntry<StumbleHeight>> enum_entries(StumbleHeight) { return kStumbleHeightEntries; }

// Present while the player stumbles after a hit. IsFlinch marks a bump into the lane bounds.
struct Stumbling {
    float Duration = 0.0f;
    float TotalDuration = 0.0f;
    bool IsFlinch = false;
    // By default a stumble has no side or depth and a middle height.
    StumbleSide Side = StumbleSide::None;
    StumbleDepth Depth = StumbleDepth::None;
    StumbleHeight Height = StumbleHeight::Middle;
};

}  // namespace zarn::tubeway2
