/*
 * Filters the authored sections down to those whose conditions hold for the data and draws one by
 * weight, skipping handles whose section is gone.
 */
#include "level/legacy/generator/level_scheduler.hpp"

#include "level/legacy/generator/base_level_section.hpp"
#include "level/legacy/random/weighted_utilities.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

BaseLevelSection* LevelScheduler::GetSection(gamecore::DataContainer& data) {
    // The list is static, so all schedulers share it: an Evaluate that reached GetSection again
    // would clear the candidates gathered so far.
    _tempSections.clear();
    for (const plat::Handle<BaseLevelSection>& entry : _sections) {
        BaseLevelSection* section = entry.try_get();
        if (section && section->Evaluate(data)) _tempSections.push_back(section);
    }
    return gamecore::WeightedUtilities::GetWeightedRandom(_tempSections);
}

void LevelScheduler::Prepool(gamecore::DataContainer& data) {
    for (const plat::Handle<BaseLevelSection>& entry : _sections)
        if (BaseLevelSection* section = entry.try_get()) section->Prepool(data);
}

void LevelScheduler::reflect(plat::TypeBuilder<LevelScheduler>& t) { t.field("_sections", &LevelScheduler::_sections); }

}  // namespace zarn::runner
