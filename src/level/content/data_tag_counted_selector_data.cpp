/*
 * Spawns one child, chosen by how often each child's tag has been used so far. The counts live in
 * the level component, so selectors with the same tags share them, and the limits for repeats grow
 * or shrink with the player's speed. A choice is kept in _spawnIndex until Despawn clears it.
 */
#include "level/content/data_tag_counted_selector_data.hpp"

#include <algorithm>
#include <string>

#include "level/content/speed_range.hpp"
#include "level/model/level_generation_component.hpp"
#include "level/model/level_generation_data.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"
#include "player/model/movement_utils.hpp"

namespace zarn::tubeway2 {

namespace {

// How often the tag may be chosen between resets at the speed the player has at trackZ.
std::int32_t AllowedCount(const LevelSchedulerConfig::RepeatedTags& entry, float trackZ,
                          const LevelGenerationData& levelGenerationData, const BaseLevelData& node) {
    const PlayerMovementConfig& movement = MovementConfigFor(levelGenerationData, node);
    const float fraction = SpeedRangeFraction(MovementUtils::GetVelocityAt(trackZ, movement), movement);
    return CountAtSpeed(entry.StartCount, entry.EndCount, fraction);
}

}  // namespace

// Takes the first tag in list order that is unused or still below its limit, and counts the use.
// With tags A and B, a limit of 2 for A and none for B, the picks run A, A, B, and then start
// over. The tag list must not be empty.
std::int32_t DataTagCountedSelectorData::Choose(float trackZ, const LevelGenerationData& levelGenerationData,
                                                LevelGenerationComponent& levelGenerationComponent) const {
    auto& counts = levelGenerationComponent.LevelGenerationDBs.SpawnedCounts;
    for (std::size_t i = 0; i < _childrenTags.size(); ++i) {
        const common::DataTag tag = _childrenTags[i];
        // Indexing adds a missing tag with count 0, which makes it eligible at once.
        std::int32_t& count = counts[tag];
        const auto& repeated = levelGenerationData.RepeatedTags;
        const auto entry = std::find_if(repeated.begin(), repeated.end(), [&](const auto& r) { return r.Tag == tag; });
        // A tag without an entry in RepeatedTags is never allowed again before a reset.
        const bool allowedAgain =
            entry != repeated.end() && count < AllowedCount(*entry, trackZ, levelGenerationData, *this);
        // An unused tag is taken whatever its limit, even a limit of 0.
        if (count == 0 || allowedAgain) {
            count += 1;
            return static_cast<std::int32_t>(i);
        }
    }
    // Every tag is used up: only this selector's tags go back to 0, and the first is counted as
    // chosen again.
    for (const common::DataTag tag : _childrenTags) counts[tag] = 0;
    counts[_childrenTags.front()] = 1;
    return 0;
}

void DataTagCountedSelectorData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                                       LevelGenerationComponent& levelGenerationComponent) {
    Show();
    // -1 means no choice yet. Spawning again without a despawn reuses the index and leaves the
    // counts alone.
    if (_spawnIndex == -1) {
        if (_childrenTags.empty())
            throw plat::InvalidOperationException("Counted selector " + owner().name() + " has no child tags");
        _spawnIndex = Choose(transform().position().z + offset.z, levelGenerationData, levelGenerationComponent);
    }
    // Tags and children pair up by position, so tag 2 needs a third child; a shorter list or an
    // empty handle ends in the exception below.
    BaseLevelData* child = static_cast<std::size_t>(_spawnIndex) < _children.size()
                               ? _children[static_cast<std::size_t>(_spawnIndex)].try_get()
                               : nullptr;
    if (!child)
        throw plat::InvalidOperationException("Counted selector " + owner().name() + " has no child " +
                                              std::to_string(_spawnIndex) + " for its tag");
    child->Spawn(offset, levelGenerationData, levelGenerationComponent);
}

void DataTagCountedSelectorData::Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) {
    BaseLevelData::Despawn(world, levelGenerationComponent);
    // Makes the next spawn choose afresh; the shared counts keep this use.
    _spawnIndex = -1;
}

void DataTagCountedSelectorData::reflect(plat::TypeBuilder<DataTagCountedSelectorData>& t) {
    // _spawnIndex is registered as not authored because it is state of the current spawn.
    t.field("_previewIndex", &DataTagCountedSelectorData::_previewIndex)
        .field("_childrenTags", &DataTagCountedSelectorData::_childrenTags)
        .field("_id", &DataTagCountedSelectorData::_id)
        .field("_spawnIndex", &DataTagCountedSelectorData::_spawnIndex, plat::NotAuthored);
}

}  // namespace zarn::tubeway2
