/*
 * Defines the start-up states and a table of their names, which enum_entries hands out as a span.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// How far start-up got.
enum class EntryPointState : std::int32_t { None = 0, Initializing = 1, Initialized = 2, Error = 10 };

// Nothing ties this table to the enum, so a new state needs its own row.
inline constexpr plat::EnumEntry<EntryPointState> kEntryPointStateEntries[] = {
    {EntryPointState::None, "None"},
    {EntryPointState::Initializing, "Initializing"},
    {EntryPointState::Initialized, "Initialized"},
    {EntryPointState::Error, "Error"}};
// The argument's value is ignored; its type alone selects this overload.
constexpr std::span<const plat::EnumEntry<EntryPointState>> enum_entries(EntryPointState) {
    return kEntryPointStateEntries;
}

}  // namespace zarn::tubeway2
