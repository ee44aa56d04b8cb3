#pragma once

#include <vector>

#include "level/legacy/behaviours/behaviour_interfaces.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {

// A list of conditions gating a list of effects. A condition that throws is logged and counts
// as false; an effect that throws is logged and the next one still runs.
class ActorBehaviour : public plat::Component, public IProcess, public IValidate {
public:
    std::vector<plat::Handle<Condition>> _conditions;
    std::vector<plat::Handle<Effect>> _effects;

    // All hold (an empty list holds); stops at the first that does not.
    bool ProcessConditions(DataContainer& data, float deltaTime);
    void ProcessEffects(DataContainer& data, float deltaTime);
    void Process(DataContainer& data, float deltaTime) override;
    // Fills the lists from the scene: the conditions on this object, the effects on it and
    // below it, less those that a condition or effect of them runs itself.
    void Validate() override;

    static void reflect(plat::TypeBuilder<ActorBehaviour>& t);
};

}  // namespace zarn::gamecore
