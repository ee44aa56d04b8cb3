#pragma once

#include <span>
#include <vector>

#include "level/legacy/behaviours/behaviour_interfaces.hpp"
#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/data/data_tag_old.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {

// Applies its effects to the data of the actor registered under _actorTag's id instead of the
// data it is given; without such an actor it warns and applies nothing.
class ActorWrapperEffect : public Effect, public IHasEffects {
public:
    DataTag_Old _actorTag;
    std::vector<plat::Handle<Effect>> _effects;

    void Apply(DataContainer& data, float deltaTime) const override;
    std::span<const plat::Handle<Effect>> Effects() const override { return _effects; }

    static void reflect(plat::TypeBuilder<ActorWrapperEffect>& t);
};

}  // namespace zarn::gamecore
