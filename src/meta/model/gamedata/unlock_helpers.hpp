#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "meta/model/gamedata/i_unlock_level.hpp"

// Level queries over the upgrade entries of a perk. Absent (null) entries are passed over.
namespace zarn::tubeway2::Gamedata::UnlockHelpers {

template <class T>
concept Upgradable = std::derived_from<T, IUnlockLevel>;

// The first entry whose unlock level is exactly `level`.
template <Upgradable T>
bool GetUpgradeForLevel(std::span<const std::optional<T>> upgradables, std::int32_t level, T& upgrade) {
    for (const auto& entry : upgradables) {
        if (entry && entry->UnlockLevel() == level) {
            upgrade = *entry;
            return true;
        }
    }
    return false;
}

// The entry that applies at dasher level `level`: the highest unlock level not above it, the
// earliest of equals. Entries below level 0 never apply.
template <Upgradable T>
bool GetLatestUpgradeForLevel(std::span<const std::optional<T>> upgradables, std::int32_t level, T& upgrade) {
    std::int32_t best = -1;
    const T* chosen = nullptr;
    for (const auto& entry : upgradables) {
        if (!entry) continue;
        const std::int32_t unlock = entry->UnlockLevel();
        if (unlock <= level && unlock > best) {
            chosen = &*entry;
            best = unlock;
        }
    }
    if (!chosen) return false;
    upgrade = *chosen;
    return true;
}

// The level from which the perk is active: the lowest unlock level, −1 without entries.
template <Upgradable T>
std::int32_t GetUnlockLevel(std::span<const std::optional<T>> upgradables) {
    if (upgradables.empty()) return -1;
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    for (const auto& entry : upgradables) {
        if (entry && entry->UnlockLevel() < lowest) lowest = entry->UnlockLevel();
    }
    return lowest;
}

}  // namespace zarn::tubeway2::Gamedata::UnlockHelpers
