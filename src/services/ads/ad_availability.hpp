/*
 * Pairs each availability choice with its name, in a table that enum_entries exposes as a span.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::ads {

// Whether simulated rewarded requests find an ad.
enum class AdAvailability : std::int32_t { Always = 0, Never = 1, Sometimes = 2 };

// A member added to the enum needs a row here too, or the span leaves it out.
inline constexpr plat::EnumEntry<AdAvailability> kAdAvailabilityEntries[] = {
    {AdAvailability::Always, "Always"},
    {AdAvailability::Never, "Never"},
    {AdAvailability::Sometimes, "Sometimes"},
};
// The argument only selects this overload by its type; its value is ignored.
constexpr std::span<const plat::EnumEntry<AdAvailability>> enum_entries(AdAvailability) {
    return kAdAvailabilityEntries;
}

}  // namespace zarn::ads
