#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::ads {

// What a simulated ad does after it failed: close at once, or wait for the close key.
enum class WatchFailureType : std::int32_t { ForceClose = 0, ManualClose = 1 };

inline constexpr plat::EnumEntry<WatchFailureType> kWatchFailureTypeEntries[] = {
    {WatchFailureType::ForceClose, "ForceClose"},
    {WatchFailureType::ManualClose, "ManualClose"},
};
constexpr std::span<const plat::EnumEntry<WatchFailureType>> enum_entries(WatchFailureType) {
    return kWatchFailureTypeEntries;
}

}  // namespace zarn::ads
