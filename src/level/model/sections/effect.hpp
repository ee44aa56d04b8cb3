#pragma once

#include <span>

#include "platform/engine/object.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

struct LevelGenerationComponent;
struct SharedData;

// What a section or sub-district records when it is used.
class Effect : public plat::Component {
public:
    virtual void Apply(LevelGenerationComponent& level, SharedData& shared) = 0;

    // In order. A missing entry throws MissingObjectException.
    static void ApplyAll(std::span<const plat::Handle<Effect>> effects, LevelGenerationComponent& level,
                         SharedData& shared);
};

}  // namespace zarn::tubeway2
