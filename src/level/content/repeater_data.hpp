#pragma once

#include <cstdint>

#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Spawns every child several times, stepping the offset by _offset at each repetition (all
// repetitions of one child, then the next child). The same object is spawned again at each
// repetition, so repeated children are kinds that place a new instance per spawn.
class RepeaterData : public BaseLevelData {
public:
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;

    // Same-index selectors below share one choice per spawn of the repeater.
    bool ForceSelectorUseSameIndex() const { return _forceSelectorUseSameIndex; }
    bool IsUniqueIndex() const { return _useUniqueIndex && _uniqueIndex == _currentIndex; }

    std::int32_t _repetitions = 1;
    plat::Vec3 _offset{0.0f};
    bool _useUniqueIndex = false;
    std::int32_t _uniqueIndex = 0;
    bool _forceSelectorUseSameIndex = false;
    // The choice the same-index selectors below share; -1 until one draws it.
    std::int32_t ForceSelectorIndex = 0;
    std::int32_t _currentIndex = 0;

    static void reflect(plat::TypeBuilder<RepeaterData>& t);
};

}  // namespace zarn::tubeway2
