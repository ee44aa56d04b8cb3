#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// What claiming a reward did, by the base currency whose strategy ran; Invalid: nothing, no
// strategy took it.
enum class ClaimType : std::int32_t {
    Invalid = 0,
    Coin = 1,
    DasherToken = 2,
    Key = 3,
    DasherUnlock = 4,
};

inline constexpr plat::EnumEntry<ClaimType> kClaimTypeEntries[] = {
    {ClaimType::Invalid, "Invalid"},           {ClaimType::Coin, "Coin"},
    {ClaimType::DasherToken, "DasherToken"},   {ClaimType::Key, "Key"},
    {ClaimType::DasherUnlock, "DasherUnlock"},
};
constexpr std::span<const plat::EnumEntry<ClaimType>> enum_entries(ClaimType) { return kClaimTypeEntries; }

}  // namespace zarn::tubeway2
