#pragma once

#include <span>

#include "platform/engine/object.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

struct LevelGenerationComponent;
struct SharedData;

// A rule of level design on a section, sub-district or content node: whether it may be used now.
class Condition : public plat::Component {
public:
    virtual bool Evaluate(const LevelGenerationComponent& level, const SharedData& shared) const = 0;

    // Every condition is evaluated, also after one failed (conditions may draw); an empty list
    // holds. A missing entry throws MissingObjectException.
    static bool AllHold(std::span<const plat::Handle<Condition>> conditions, const LevelGenerationComponent& level,
                        const SharedData& shared);
};

}  // namespace zarn::tubeway2
