/*
 * Builds one weighted cycle for each length limit, draws from the one that matches the space left,
 * and then marks the piece as used in all of them. Reset passes through the same cycles. With no
 * usable piece there are no cycles, and each request gives an empty handle.
 */
#include "level/model/environment/environment_chunk_selector.hpp"

#include <algorithm>
#include <utility>

#include "level/model/environment/environment_chunk_data.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

EnvironmentChunkSelector::EnvironmentChunkSelector(std::vector<Grouping> groupings,
                                                   std::shared_ptr<common::IRandomizer> randomizer)
    : _groupings(std::move(groupings)), _randomizer(std::move(randomizer)) {
    // The parameter has been moved from by now, so the member is what must be tested.
    if (!_randomizer) throw plat::ArgumentNullException("randomizer");
}

std::shared_ptr<EnvironmentChunkSelector> EnvironmentChunkSelector::CreateFromWeightedChunkData(
    const std::vector<EnvironmentChunkDataWeighted>& entries, std::shared_ptr<common::IRandomizer> randomizer) {
    std::vector<const EnvironmentChunkDataWeighted*> usable;
    std::int32_t longest = 0;
    for (const EnvironmentChunkDataWeighted& entry : entries) {
        const EnvironmentChunkData* chunk = entry._environmentChunkData.try_get();
        if (!chunk || chunk->_length < 1) continue;
        usable.push_back(&entry);
        longest = std::max(longest, chunk->_length);
    }
    std::vector<Grouping> groupings;
    groupings.reserve(static_cast<std::size_t>(longest));
    std::vector<const EnvironmentChunkDataWeighted*> fitting;
    // Pieces of 2, 3 and 5 units give five groupings: the first is empty, the second holds the 2,
    // the third and fourth hold the 2 and the 3, and the fifth holds all three.
    for (std::int32_t length = 1; length <= longest; ++length) {
        fitting.clear();
        for (const EnvironmentChunkDataWeighted* entry : usable)
            if (entry->_environmentChunkData->_length <= length) fitting.push_back(entry);
        groupings.emplace_back(fitting);
    }
    return std::make_shared<EnvironmentChunkSelector>(std::move(groupings), std::move(randomizer));
}

plat::Handle<EnvironmentChunkData> EnvironmentChunkSelector::NextWithMaximumLength(std::int32_t maximum) {
    if (_groupings.empty() || maximum < 1) return {};
    // With five groupings, a maximum of 3 gives index 2, and a maximum of 9 is capped to index 4.
    // The test above must come first, because a maximum of 0 would wrap around when 1 is
    // subtracted.
    const std::size_t g = std::min(_groupings.size(), static_cast<std::size_t>(maximum)) - 1;
    Grouping& grouping = _groupings[g];
    plat::Handle<EnvironmentChunkData> chunk = grouping.RandomElement(*_randomizer);
    // A draw at the very top of the weight can pass the last piece by a rounding error.
    if (!chunk && grouping.AvailableCount() > 0) chunk = grouping.RandomElement(0.0f);
    if (!chunk) return {};
    for (Grouping& each : _groupings) each.MarkUsed(chunk);
    return chunk;
}

void EnvironmentChunkSelector::Reset() {
    for (Grouping& grouping : _groupings) grouping.Reset();
}

}  // namespace zarn::tubeway2
