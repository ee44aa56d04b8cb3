/*
 * Hands a section's two lists to the static helpers of Condition and Effect, and names its three
 * fields for the registry.
 */
#include "level/model/sections/base_section.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

bool BaseSection::Evaluate(const LevelGenerationComponent& level, const SharedData& shared) {
    return Condition::AllHold(_conditions, level, shared);
}

// Does not test the conditions; a caller that needs them to hold calls Evaluate first.
void BaseSection::Process(LevelGenerationComponent& level, SharedData& shared) {
    Effect::ApplyAll(_effects, level, shared);
}

void BaseSection::reflect(plat::TypeBuilder<BaseSection>& t) {
    t.field("_conditions", &BaseSection::_conditions)
        .field("_effects", &BaseSection::_effects)
        .field("_id", &BaseSection::_id);
}

}  // namespace zarn::tubeway2
