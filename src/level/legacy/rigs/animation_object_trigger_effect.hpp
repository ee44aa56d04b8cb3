#pragma once

#include <string>

#include "level/legacy/behaviours/effect.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::gamecore {

// Sets a trigger on the first active animator on an object or below it; nothing when there is
// none (or no object).
class AnimationObjectTriggerEffect : public Effect {
public:
    std::string _triggerName;
    plat::Handle<plat::SceneObject> _triggerObject;

    void Apply(DataContainer& data, float deltaTime) const override;

    static void reflect(plat::TypeBuilder<AnimationObjectTriggerEffect>& t);
};

}  // namespace zarn::gamecore
