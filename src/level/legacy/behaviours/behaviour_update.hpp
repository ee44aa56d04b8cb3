/*
 * Defines the phases and priorities that order behaviour sets, with a table for each enum that
 * pairs its values with their names. The enum_entries overloads hand the tables out, so a new
 * enumerator needs a row in its table too.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::gamecore {

// The update phase a behaviour set runs in.
enum class BehaviourUpdateFrame : std::int32_t { None = -1, Frame = 0, FixedStep = 1, LateFrame = 2 };
inline constexpr plat::EnumEntry<BehaviourUpdateFrame> kBehaviourUpdateFrameEntries[] = {
    {BehaviourUpdateFrame::None, "None"},
    {BehaviourUpdateFrame::Frame, "Frame"},
    {BehaviourUpdateFrame::FixedStep, "FixedStep"},
    {BehaviourUpdateFrame::LateFrame, "LateFrame"}};
// The argument's value is ignored; its type alone picks the overload.
constexpr std::span<const plat::EnumEntry<BehaviourUpdateFrame>> enum_entries(BehaviourUpdateFrame) {
    return kBehaviourUpdateFrameEntries;
}

// Lower runs earlier. A set at Override or below silences its actor's later sets for the frame.
enum class BehaviourUpdatePriority : std::int32_t {
    // Registration adds the actor's priority to the set's, so sums between the named steps occur:
    // an Early set (-25) on an actor with 10 gets -15 and runs between Early and Default.
    Override = -10000,
    Earliest = -50,
    Early = -25,
    Default = 0,
    Late = 25,
    Latest = 50,
    End = 100,
};
inline constexpr plat::EnumEntry<BehaviourUpdatePriority> kBehaviourUpdatePriorityEntries[] = {
    {BehaviourUpdatePriority::Override, "Override"},
    {BehaviourUpdatePriority::Earliest, "Earliest"},
    {BehaviourUpdatePriority::Early, "Early"},
    {BehaviourUpdatePriority::Default, "Default"},
    {BehaviourUpdatePriority::Late, "Late"},
    {BehaviourUpdatePriority::Latest, "Latest"},
    {BehaviourUpdatePriority::End, "End"}};
constexpr std::span<const plat::EnumEntry<BehaviourUpdatePriority>> enum_entries(BehaviourUpdatePriority) {
    return kBehaviourUpdatePriorityEntries;
}

}  // namespace zarn::gamecore
