#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// Where a reward stands for the player: locked, available to claim (just now), claimed (just now).
enum class RewardState : std::int32_t {
    None = 0,
    Locked = 1,
    ClaimedRecent = 2,
    Claimed = 3,
    Available = 4,
    AvailableRecent = 5,
};

inline constexpr plat::EnumEntry<RewardState> kRewardStateEntries[] = {
    {RewardState::None, "None"},
    {RewardState::Locked, "Locked"},
    {RewardState::ClaimedRecent, "ClaimedRecent"},
    {RewardState::Claimed, "Claimed"},
    {RewardState::Available, "Available"},
    {RewardState::AvailableRecent, "AvailableRecent"},
};
constexpr std::span<const plat::EnumEntry<RewardState>> enum_entries(RewardState) { return kRewardStateEntries; }

}  // namespace zarn::tubeway2
