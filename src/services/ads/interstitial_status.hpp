/*
 * Defines the states of an interstitial and a table that pairs each with its name.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::ads {

enum class InterstitialStatus : std::int32_t { Ready = 0, Loading = 1, Playing = 2, Success = 3, Failure = 4 };

inline constexpr plat::EnumEntry<InterstitialStatus> kInterstitialStatusEntries[] = {
    {InterstitialStatus::Ready, "Ready"},
    {InterstitialStatus::Loading, "Loading"},
    {InterstitialStatus::Playing, "Playing"},
    {InterstitialStatus::Success, "Success"},
    {InterstitialStatus::Failure, "Failure"}};
// Only the argument's type matters: it selects this overload, and the value is ignored.
constexpr std::span<const plat::EnumEntry<InterstitialStatus>> enum_entries(InterstitialStatus) {
    return kInterstitialStatusEntries;
}

}  // namespace zarn::ads
