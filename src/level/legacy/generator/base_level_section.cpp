/*
 * Gives track sections their shared behaviour: Evaluate tells whether a section is eligible, and
 * Process applies its effects through a helper that logs failures. Validate fills both lists from
 * the components on the owner.
 */
#include "level/legacy/generator/base_level_section.hpp"

#include "level/legacy/behaviours/condition.hpp"
#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/behaviours/nested_behaviours.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

bool BaseLevelSection::Evaluate(gamecore::DataContainer& data) {
    bool all = true;
    // Evaluate must stay on the left, since with all first the conditions after a failed one would
    // be skipped.
    for (const plat::Handle<gamecore::Condition>& condition : _conditions) all = condition->Evaluate(data) && all;
    return all;
}

void BaseLevelSection::Process(gamecore::DataContainer& data, float deltaTime) {
    gamecore::ApplyEffectsLogged(_effects, *this, data, deltaTime, "BaseLevelSection");
}

void BaseLevelSection::Validate() {
    _conditions.clear();
    for (gamecore::Condition* condition : owner().get_components<gamecore::Condition>())
        _conditions.emplace_back(condition);
    _effects.clear();
    for (gamecore::Effect* effect : owner().get_components<gamecore::Effect>()) _effects.emplace_back(effect);
    // Runs last because it needs both lists complete to take out the entries that belong to a
    // nested behaviour.
    gamecore::DropNested(_conditions, _effects);
}

void BaseLevelSection::reflect(plat::TypeBuilder<BaseLevelSection>& t) {
    t.field("_weight", &BaseLevelSection::_weight)
        .field("_conditions", &BaseLevelSection::_conditions)
        .field("_effects", &BaseLevelSection::_effects)
        .field("_preloadCount", &BaseLevelSection::_preloadCount);
}

}  // namespace zarn::runner
