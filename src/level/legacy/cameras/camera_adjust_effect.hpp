#pragma once

#include "level/legacy/behaviours/effect.hpp"

namespace zarn::gamecore {

// Advances the actor's camera offset by the frame time and adds it to the pose its object has
// now (position in the world, rotation in the object's own frame); once eased in, the offset
// stays applied every frame.
class CameraAdjustEffect : public Effect {
public:
    void Apply(DataContainer& data, float deltaTime) const override;
};

}  // namespace zarn::gamecore
