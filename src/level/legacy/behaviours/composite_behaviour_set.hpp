#pragma once

#include <optional>
#include <vector>

#include "level/legacy/behaviours/base_behaviour_set.hpp"

namespace zarn::gamecore {

// Runs other sets in order: a copy of the authored list, made when first processed (or when a
// set is first taken out), from which the scheduler takes sets that leave an actor.
class CompositeBehaviourSet : public BaseBehaviourSet {
public:
    std::vector<plat::Handle<BaseBehaviourSet>> _behaviourSets;

    void Process(DataContainer& data, float deltaTime) override;
    void RemoveSet(const BaseBehaviourSet& set);
    // The next Process copies the authored list again.
    void OnSetRemoved() { _sets.reset(); }
    const std::optional<std::vector<plat::Handle<BaseBehaviourSet>>>& Sets() const { return _sets; }

    static void reflect(plat::TypeBuilder<CompositeBehaviourSet>& t);

private:
    std::optional<std::vector<plat::Handle<BaseBehaviourSet>>> _sets;
};

}  // namespace zarn::gamecore
