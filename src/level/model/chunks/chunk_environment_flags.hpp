/*
 * Defines scenery rules as single bits, with the operators a scoped enum lacks, so that rules can
 * be combined and tested.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// Where scenery may stand beside a level chunk: one value per chunk and one per segment.
enum class ChunkEnvironmentFlags : std::int32_t {
    // Default is a bit of its own, so the zero value ChunkEnvironmentFlags{} means no flags and is
    // not the same as Default.
    Default = 1,
    NoVerticalEnvironment = 2,
    NoHorizontalEnvironment = 4,
    NoEnvironment = 8,
    Transition = 16,
};

// Only single bits have names here; a combination such as 2 | 4 = 6 has no row.
inline constexpr plat::EnumEntry<ChunkEnvironmentFlags> kChunkEnvironmentFlagsEntries[] = {
    {ChunkEnvironmentFlags::Default, "Default"},
    {ChunkEnvironmentFlags::NoVerticalEnvironment, "NoVerticalEnvironment"},
    {ChunkEnvironmentFlags::NoHorizontalEnvironment, "NoHorizontalEnvironment"},
    {ChunkEnvironmentFlags::NoEnvironment, "NoEnvironment"},
    {ChunkEnvironmentFlags::Transition, "Transition"}};
constexpr std::span<const plat::EnumEntry<ChunkEnvironmentFlags>> enum_entries(ChunkEnvironmentFlags) {
    return kChunkEnvironmentFlagsEntries;
}

constexpr ChunkEnvironmentFlags operator&(ChunkEnvironmentFlags a, ChunkEnvironmentFlags b) {
    return static_cast<ChunkEnvironmentFlags>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr ChunkEnvironmentFlags operator|(ChunkEnvironmentFlags a, ChunkEnvironmentFlags b) {
    return static_cast<ChunkEnvironmentFlags>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// At least one bit in common.
constexpr bool Overlap(ChunkEnvironmentFlags a, ChunkEnvironmentFlags b) {
    // Flags 6 and 4 share bit 4, so they overlap; 6 and 1 do not. Zero overlaps nothing, not even
    // itself.
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

}  // namespace zarn::tubeway2
