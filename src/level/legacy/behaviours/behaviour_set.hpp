#pragma once

#include <vector>

#include "level/legacy/behaviours/base_behaviour_set.hpp"
#include "level/legacy/behaviours/behaviour_interfaces.hpp"

namespace zarn::gamecore {

class ActorBehaviour;

// Runs its behaviours in order.
class BehaviourSet : public BaseBehaviourSet, public IValidate {
public:
    std::vector<plat::Handle<ActorBehaviour>> _behaviours;

    // A behaviour that is gone throws MissingObjectException, which the scheduler reports.
    void Process(DataContainer& data, float deltaTime) override;
    // The behaviours on this object and below it, in hierarchy order, each validated.
    void Validate() override;

    static void reflect(plat::TypeBuilder<BehaviourSet>& t);
};

}  // namespace zarn::gamecore
