#pragma once

#include <vector>

#include "level/legacy/data/data_tag_old.hpp"
#include "platform/engine/component.hpp"

namespace plat {
class ParticleSystem;
}

namespace zarn::gamecore {

class Condition;

// Authored values only: when a particle system plays for an actor's conditions. Nothing in the
// library acts on them.
class ParticleSystemPlayConditioned : public plat::Component {
public:
    plat::Handle<plat::ParticleSystem> _particleSystem;
    DataTag_Old _actorTag;
    std::vector<plat::Handle<Condition>> _conditions;
    bool _useEnable = true;
    bool _state = false;

    static void reflect(plat::TypeBuilder<ParticleSystemPlayConditioned>& t);
};

// Adds a distance to the actor, also values only.
class ParticleSystemPlayDistanceConditioned : public ParticleSystemPlayConditioned {
public:
    float _offset = 0.0f;
    float _distance = 1.0f;

    static void reflect(plat::TypeBuilder<ParticleSystemPlayDistanceConditioned>& t);
};

}  // namespace zarn::gamecore
