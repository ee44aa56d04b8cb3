#pragma once

#include <string>
#include <vector>

#include "platform/base/curve.hpp"
#include "platform/engine/asset.hpp"
#include "platform/engine/method_arg.hpp"

namespace plat {

template <class T>
class TypeBuilder;

// A named operation the clip calls on the components of its animator's object when its time
// passes `time` (seconds into the clip).
struct AnimationEvent {
    float time = 0.0f;
    std::string function;
    MethodArg argument;

    static void reflect(TypeBuilder<AnimationEvent>& t);
};

// A curve the clip plays into a float of a component below its animator: the object at `path`
// ("" is the animator's own, "a/b" a child's child), the component of the registered type
// `component`, its Animatable field `property`. The component "SceneObject" with the property
// "active" drives the object's active flag instead (on above 0.5).
struct AnimationCurveBinding {
    std::string path;
    std::string component;
    std::string property;
    AnimationCurve curve;

    bool is_active_flag() const { return component == "SceneObject" && property == "active"; }

    static void reflect(TypeBuilder<AnimationCurveBinding>& t);
};

// An animation: its length in seconds, whether it loops, the events it calls and the fields it
// drives. Poses are not simulated.
class AnimationClip final : public Asset {
public:
    float length = 1.0f;
    bool loop = true;
    std::vector<AnimationEvent> events;  // called in this order within one loop
    std::vector<AnimationCurveBinding> curves;

    static void reflect(TypeBuilder<AnimationClip>& t);
};

}  // namespace plat
