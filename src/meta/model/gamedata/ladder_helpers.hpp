#pragma once

#include <cstdint>
#include <span>

#include "meta/model/gamedata/dasher_ladder.hpp"

namespace zarn::tubeway2::Gamedata {

struct LadderCollectionHelper {
    // Tag 0x928273A2 and no steps.
    static const DasherLadder& GetEmptyLadder();
    // The first ladder of the dasher, or the empty ladder.
    static const DasherLadder& GetLadderOrDefault(const LadderCollection& collection, std::int32_t dataTag);
};

struct DasherLadderStepExtensions {
    // A step's identity: XXH32 (seed 0) of its score, its reward's value and its position.
    // Re-tuning any of the three makes a claimed step claimable again.
    static std::uint32_t GetHash(const DasherLadderStep& step, std::int32_t index);
    // Whether a step below the high score (strictly) is not claimed yet.
    static bool HasPendingUpgrade(const DasherLadder& ladder, std::span<const std::uint32_t> claimed,
                                  std::int32_t highScore);
};

}  // namespace zarn::tubeway2::Gamedata
