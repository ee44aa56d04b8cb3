#include "level/legacy/behaviours/composite_behaviour_set.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

void CompositeBehaviourSet::Process(DataContainer& data, float deltaTime) {
    if (!_sets) _sets = _behaviourSets;
    // A set run here may take sets out of this list, or drop it: indices, checked every step.
    for (std::size_t i = 0; _sets && i < _sets->size(); ++i) {
        const plat::Handle<BaseBehaviourSet> set = (*_sets)[i];
        set->Process(data, deltaTime);
    }
}

void CompositeBehaviourSet::RemoveSet(const BaseBehaviourSet& set) {
    // Before the first Process the copy is made here, or the set would come back with it.
    if (!_sets) _sets = _behaviourSets;
    const plat::Handle<const BaseBehaviourSet> removed(&set);
    std::erase_if(*_sets, [&](const plat::Handle<BaseBehaviourSet>& entry) { return entry == removed; });
}

void CompositeBehaviourSet::reflect(plat::TypeBuilder<CompositeBehaviourSet>& t) {
    t.field("_behaviourSets", &CompositeBehaviourSet::_behaviourSets);
}

}  // namespace zarn::gamecore
