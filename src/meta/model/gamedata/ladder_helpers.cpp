/*
 * Finds a dasher's score ladder and tells whether it has a reached step that is still unclaimed.
 * Claimed steps are known by hash alone, so HasPendingUpgrade recomputes the hash of a reached
 * step with GetHash and searches the claimed list for it.
 */
#include "meta/model/gamedata/ladder_helpers.hpp"

#include <algorithm>
#include <array>

#include "core/hashing/xx_hash.hpp"
#include "core/tags/data_tags.hpp"

namespace zarn::tubeway2::Gamedata {

const DasherLadder& LadderCollectionHelper::GetEmptyLadder() {
    static const DasherLadder empty = [] {
        DasherLadder l;
        l.DataTag = common::DataTags::Character::Dasher04;
        return l;
    }();
    return empty;
}

const DasherLadder& LadderCollectionHelper::GetLadderOrDefault(const LadderCollection& collection,
                                                               std::int32_t dataTag) {
    for (const DasherLadder& ladder : collection.DasherLadders) {
        if (ladder.DataTag == dataTag) return ladder;
    }
    // Unlike the dasher lookup, an unknown tag does not fall back to another dasher's ladder. The
    // empty ladder has no steps, so nothing is pending on it.
    return GetEmptyLadder();
}

std::uint32_t DasherLadderStepExtensions::GetHash(const DasherLadderStep& step, std::int32_t index) {
    // The order of these values is part of the identity; swapping them would make existing claims
    // unrecognisable.
    const std::array<std::int32_t, 3> values{step.Score, step.Reward.Value, index};
    return common::XXHash::GetHashWithZeroSeed(values);
}

bool DasherLadderStepExtensions::HasPendingUpgrade(const DasherLadder& ladder, std::span<const std::uint32_t> claimed,
                                                   std::int32_t highScore) {
    const auto& steps = ladder.DasherLadderSteps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // Skips instead of stopping, so the answer does not rely on sorted steps. With a high
        // score of 500, a step at 499 is checked and one at 500 is not.
        if (steps[i].Score >= highScore) continue;
        const std::uint32_t hash = GetHash(steps[i], static_cast<std::int32_t>(i));
        if (std::find(claimed.begin(), claimed.end(), hash) == claimed.end()) return true;
    }
    return false;
}

}  // namespace zarn::tubeway2::Gamedata
