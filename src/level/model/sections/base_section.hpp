#pragma once

#include <cstdint>
#include <vector>

#include "level/model/sections/condition.hpp"
#include "level/model/sections/effect.hpp"
#include "platform/engine/object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A piece of level design that may be used when its conditions hold and records its use
// through its effects. Sections with the same id share their per-run tables.
class BaseSection : public plat::Component {
public:
    std::vector<plat::Handle<Condition>> _conditions;
    std::vector<plat::Handle<Effect>> _effects;
    std::int32_t _id = 0;

    // All conditions hold (every one is evaluated); none at all passes.
    virtual bool Evaluate(const LevelGenerationComponent& level, const SharedData& shared);
    // Every effect, in order.
    virtual void Process(LevelGenerationComponent& level, SharedData& shared);

    static void reflect(plat::TypeBuilder<BaseSection>& t);
};

}  // namespace zarn::tubeway2
