/*
 * Declares an effect whose whole state is a target tag and the bool to store, so applying it twice
 * gives the same result as once.
 */
#pragma once

#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/data/data_tag_old.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {

// Sets the tagged bool to _value.
class BoolEffect : public Effect {
public:
    DataTag_Old _tag;
    bool _value = false;

    void Apply(DataContainer& data, float deltaTime) const override;

    static void reflect(plat::TypeBuilder<BoolEffect>& t);
};

}  // namespace zarn::gamecore
