/*
 * Registers the fields of animation events, curve bindings and clips with their type builders
 * under string names. The clip's events and curves are lists of the other two types, so all three
 * belong together. A field added to a struct stays unknown to its builder until it is listed here.
 */
#include "platform/anim/animation_clip.hpp"

#include "platform/engine/type_registry.hpp"

namespace plat {

void AnimationEvent::reflect(TypeBuilder<AnimationEvent>& t) {
    t.field("time", &AnimationEvent::time)
        .field("function", &AnimationEvent::function)
        .field("argument", &AnimationEvent::argument);
}

void AnimationCurveBinding::reflect(TypeBuilder<AnimationCurveBinding>& t) {
    t.field("path", &AnimationCurveBinding::path)
        .field("component", &AnimationCurveBinding::component)
        .field("property", &AnimationCurveBinding::property)
        .field("curve", &AnimationCurveBinding::curve);
}

void AnimationClip::reflect(TypeBuilder<AnimationClip>& t) {
    t.field("length", &AnimationClip::length)
        .field("loop", &AnimationClip::loop)
        .field("events", &AnimationClip::events)
        .field("curves", &AnimationClip::curves);
}

}  // namespace plat
