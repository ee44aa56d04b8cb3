#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/hashing/i_randomizer.hpp"
#include "level/model/environment/environment_chunk_data_weighted.hpp"
#include "level/model/weighted/weighted_cycle.hpp"

namespace zarn::tubeway2 {

// Picks scenery pieces that fit a remaining length, without repeating a piece within one level
// chunk: grouping g cycles over the pieces of at most g + 1 units, and a piece used under one
// limit counts as used under all.
class EnvironmentChunkSelector {
public:
    using Grouping = WeightedCycle<plat::Handle<EnvironmentChunkData>>;

    EnvironmentChunkSelector(std::vector<Grouping> groupings, std::shared_ptr<common::IRandomizer> randomizer);

    // Entries without a piece, and pieces shorter than one unit, are left out: they fit nowhere.
    static std::shared_ptr<EnvironmentChunkSelector> CreateFromWeightedChunkData(
        const std::vector<EnvironmentChunkDataWeighted>& entries, std::shared_ptr<common::IRandomizer> randomizer);

    // A piece of at most maximum units (one draw), or none when no piece is that short.
    plat::Handle<EnvironmentChunkData> NextWithMaximumLength(std::int32_t maximum);
    void Reset();

    std::size_t GroupingCount() const { return _groupings.size(); }

private:
    std::vector<Grouping> _groupings;
    std::shared_ptr<common::IRandomizer> _randomizer;
};

}  // namespace zarn::tubeway2
