/*
 * Defines the states of a rewarded ad and the table that gives each its name.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::ads {

// The values are written out, so reordering the list does not change them.
enum class RewardedAdStatus : std::int32_t { Ready = 0, Loading = 1, Playing = 2, Success = 3, Failure = 4 };

// Kept in step with the enum by hand: a new state has no entry until a row is added.
inline constexpr plat::EnumEntry<RewardedAdStatus> kRewardedAdStatusEntries[] = {
    {RewardedAdStatus::Ready, "Ready"},
    {RewardedAdStatus::Loading, "Loading"},
    {RewardedAdStatus::Playing, "Playing"},
    {RewardedAdStatus::Success, "Success"},
    {RewardedAdStatus::Failure, "Failure"}};
// Only the argument's type matters, as it picks the overload; the span views a constant with
// static lifetime.
constexpr std::span<const plat::EnumEntry<RewardedAdStatus>> enum_entries(RewardedAdStatus) {
    return kRewardedAdStatusEntries;
}

}  // namespace zarn::ads
