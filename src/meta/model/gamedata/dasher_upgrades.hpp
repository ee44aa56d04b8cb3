#pragma once

#include <cstdint>
#include <utility>

#include "meta/model/gamedata/dasher.hpp"

namespace zarn::tubeway2 {
class PlayerProfile;
}

namespace zarn::tubeway2::Gamedata {

// The level steps of one dasher.
struct CharacterUpgradeCollectionExtensions {
    // The first step reaching exactly `level`; false and the all-zero step otherwise.
    static bool TryGetCharacterUpgradeForLevel(const Dasher& dasher, std::int32_t level, DasherUpgradeStep& step);
    // (coins, tokens) to raise the dasher from `dasherLevel` to `requiredLevel`: every step
    // with dasherLevel < Level <= requiredLevel counts, duplicates included.
    static std::pair<std::int32_t, std::int32_t> GetUpgradeCost(const Dasher& dasher, std::int32_t dasherLevel,
                                                                std::int32_t requiredLevel);
};

struct DasherUpgradeHelper {
    // Whether the player can pay the dasher's next level now, and that level's step. Reading
    // the token count adds an empty wallet entry for the dasher's token currency when missing.
    static bool CanUpgrade(const Dasher& dasher, PlayerProfile& profile, DasherUpgradeStep& step);
};

}  // namespace zarn::tubeway2::Gamedata
