#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// The player's answer about personalised ads.
enum class ConsentStatus : std::int32_t {
    Default = 0,   // not decided yet
    NotAsked = 1,  // too young to be asked
    Given = 2,
    Refused = 3,
};

inline constexpr plat::EnumEntry<ConsentStatus> kConsentStatusEntries[] = {
    {ConsentStatus::Default, "Default"},
    {ConsentStatus::NotAsked, "NotAsked"},
    {ConsentStatus::Given, "Given"},
    {ConsentStatus::Refused, "Refused"},
};
constexpr std::span<const plat::EnumEntry<ConsentStatus>> enum_entries(ConsentStatus) { return kConsentStatusEntries; }

}  // namespace zarn::tubeway2
