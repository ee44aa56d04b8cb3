/*
 * Shifts a node sideways to a drawn lane before its subtree spawns. The lanes come from a weighted
 * list kept in the run's RandomLaneDB under the node's id, so nodes with the same id draw from one
 * list. The node's first local position is cached and serves as the origin for every later spawn.
 */
#include "level/content/random_lane_data.hpp"

#include <limits>
#include <memory>

#include "level/model/level_generation_component.hpp"
#include "level/model/weighted/weighted_entry.hpp"
#include "level/model/weighted/weighted_looped_no_repeat_list.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void RandomLaneData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                           LevelGenerationComponent& levelGenerationComponent) {
    // A node authored at a negative local z would read as unset at every spawn and drift
    // sideways by its lanes, so the capture is remembered apart from the position.
    if (!_positionCached) {
        _cachedLocalPosition = transform().local_position();
        _positionCached = true;
    }
    const std::int32_t lane = LaneList(levelGenerationComponent).Next();
    // Computed from the cached position, not the current one, so shifts do not add up. From an
    // authored x of 0.5, lane -1 gives -2.5 and lane 2 gives 6.5.
    transform().set_local_position(_cachedLocalPosition +
                                   plat::Vec3(1.0f, 0.0f, 0.0f) * (static_cast<float>(lane) * LaneWidth));
    BaseLevelData::Spawn(offset, levelGenerationData, levelGenerationComponent);
}

WeightedLoopedList<std::int32_t>& RandomLaneData::LaneList(LevelGenerationComponent& levelGenerationComponent) const {
    // Indexing creates an empty slot for a new id. The first node to ask fills it, and later nodes
    // with that id draw from its lanes and repeat rule, not from their own.
    auto& list = levelGenerationComponent.LevelGenerationDBs.RandomLaneDB[_id];
    if (!list) {
        // Checked only when the list has to be built; the slot stays empty after the throw, so the
        // next call checks again.
        if (_lanes.empty()) throw plat::InvalidOperationException("Random lane " + owner().name() + " has no lanes");
        std::vector<std::shared_ptr<const IWeightedRandom<std::int32_t>>> entries;
        for (const std::int32_t lane : _lanes)
            entries.push_back(std::make_shared<WeightedEntry<std::int32_t>>(1.0f, lane));
        list = MakeWeightedLoopedList<std::int32_t>(entries, levelGenerationComponent.Randomizer, _noRepeat);
    }
    return *list;
}

// Draws from the engine's source, not the run's randomizer, so making an id does not disturb the
// generation's sequence.
void RandomLaneData::GenerateId() {
    // The general random source's int form excludes its max.
    _id = plat::Engine::current().random().range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

void RandomLaneData::reflect(plat::TypeBuilder<RandomLaneData>& t) {
    t.field("_lanes", &RandomLaneData::_lanes)
        .field("_noRepeat", &RandomLaneData::_noRepeat)
        .field("_id", &RandomLaneData::_id)
        .field("_cachedLocalPosition", &RandomLaneData::_cachedLocalPosition, plat::NotAuthored)
        .field("_positionCached", &RandomLaneData::_positionCached, plat::NotAuthored);
}

}  // namespace zarn::tubeway2
