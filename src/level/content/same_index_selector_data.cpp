/*
 * Shares one drawn index among the repetitions of a parent repeater. The index is stored on the
 * repeater, which resets it at each of its spawns.
 */
#include "level/content/same_index_selector_data.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void SameIndexSelectorData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                                  LevelGenerationComponent& levelGenerationComponent) {
    // Must precede the base spawn, which calls GetSpawnIndex and needs the repeater there.
    _parentRepeater = plat::Handle<RepeaterData>(owner().get_component_in_parent<RepeaterData>(true));
    SelectorData::Spawn(offset, levelGenerationData, levelGenerationComponent);
}

std::int32_t SameIndexSelectorData::GetSpawnIndex(LevelGenerationComponent& levelGenerationComponent) {
    RepeaterData* repeater = _parentRepeater.try_get();
    if (!repeater || !repeater->ForceSelectorUseSameIndex())
        return SelectorData::GetSpawnIndex(levelGenerationComponent);
    // The first call draws, say, 2 and later calls return 2 without drawing. What is shared is an
    // index, so a selector with fewer choices under the same repeater can receive one out of its
    // range, and the base spawn then throws.
    if (repeater->ForceSelectorIndex == -1)
        repeater->ForceSelectorIndex = SelectorList(levelGenerationComponent).Next();
    return repeater->ForceSelectorIndex;
}

void SameIndexSelectorData::Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) {
    // Uses the handle before it is dropped on the next line.
    if (RepeaterData* repeater = _parentRepeater.try_get()) repeater->ForceSelectorIndex = -1;
    _parentRepeater.reset();
    SelectorData::Despawn(world, levelGenerationComponent);
}

void SameIndexSelectorData::reflect(plat::TypeBuilder<SameIndexSelectorData>& t) {
    t.field("_parentRepeater", &SameIndexSelectorData::_parentRepeater, plat::NotAuthored);
}

}  // namespace zarn::tubeway2
