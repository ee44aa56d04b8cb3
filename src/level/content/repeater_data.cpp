/*
 * Spawns each child a set number of times at evenly stepped offsets, while publishing the current
 * repetition and a shared selector choice for nodes below to read.
 */
#include "level/content/repeater_data.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void RepeaterData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                         LevelGenerationComponent& levelGenerationComponent) {
    // Forgets the previous spawn's choice, so the first same-index selector below draws a new one.
    if (_forceSelectorUseSameIndex) ForceSelectorIndex = -1;
    Show();
    for (const plat::Handle<BaseLevelData>& child : _children) {
        for (std::int32_t i = 0; i < _repetitions; ++i) {
            // Set before the child spawns, so IsUniqueIndex answers for the repetition under way.
            _currentIndex = i;
            // Repetition 0 uses the incoming offset unchanged; a z step of 10 with three
            // repetitions adds 0, 10 and 20.
            SpawnChild(child.try_get(), offset + _offset * static_cast<float>(i), levelGenerationData,
                       levelGenerationComponent);
        }
    }
}

void RepeaterData::reflect(plat::TypeBuilder<RepeaterData>& t) {
    t.field("_repetitions", &RepeaterData::_repetitions)
        .field("_offset", &RepeaterData::_offset)
        .field("_useUniqueIndex", &RepeaterData::_useUniqueIndex)
        .field("_uniqueIndex", &RepeaterData::_uniqueIndex)
        .field("_forceSelectorUseSameIndex", &RepeaterData::_forceSelectorUseSameIndex)
        .field("ForceSelectorIndex", &RepeaterData::ForceSelectorIndex, plat::NotAuthored)
        .field("_currentIndex", &RepeaterData::_currentIndex, plat::NotAuthored);
}

}  // namespace zarn::tubeway2
