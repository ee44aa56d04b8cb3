#pragma once

#include <span>
#include <vector>

#include "level/legacy/behaviours/behaviour_interfaces.hpp"
#include "level/legacy/behaviours/effect.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {

// Applies its effects when all its conditions hold (every one is evaluated). Failures are not
// caught here: they reach the behaviour that applied it.
class SubEffect : public Effect, public IHasConditions, public IHasEffects {
public:
    std::vector<plat::Handle<Condition>> _conditions;
    std::vector<plat::Handle<Effect>> _effects;

    void Apply(DataContainer& data, float deltaTime) const override;
    std::span<const plat::Handle<Condition>> Conditions() const override { return _conditions; }
    std::span<const plat::Handle<Effect>> Effects() const override { return _effects; }

    static void reflect(plat::TypeBuilder<SubEffect>& t);
};

}  // namespace zarn::gamecore
