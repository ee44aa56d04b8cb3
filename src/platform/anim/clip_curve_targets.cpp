#include "platform/anim/clip_curve_targets.hpp"

#include <algorithm>
#include <string>

#include "platform/anim/animation_clip.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/scene_object.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

void ClipCurveTargets::resolve(Transform& root, const AnimationClip& clip, const TypeRegistry* registry,
                               const std::function<void(const AnimationCurveBinding&)>& missing) {
    targets_.clear();
    for (const AnimationCurveBinding& b : clip.curves) {
        Transform* at = b.path.empty() ? &root : root.find(b.path);
        Target target;
        target.curve = &b.curve;
        if (at && b.is_active_flag()) {
            target.target = Handle<Object>(&at->owner());
        } else if (at && registry) {
            const TypeInfo* type = registry->find(b.component);
            const FieldInfo* field = type ? registry->find_field(*type, b.property) : nullptr;
            if (field && field->is(Animatable) && field->set_float)
                for (Component* c : at->owner().components())
                    if (const TypeInfo* own = registry->type_of(*c); own && registry->derives_from(*own, type->type)) {
                        target.target = Handle<Object>(c);
                        target.field = field;
                        break;
                    }
        }
        if (target.target) targets_.push_back(std::move(target));
        else if (missing) missing(b);
    }
}

void ClipCurveTargets::write(const AnimationClip& clip, float time) const {
    const float length = clip.length;
    float t = 0.0f;
    if (length > 0.0f) t = clip.loop ? repeat(time, length) : std::clamp(time, 0.0f, length);
    for (const Target& target : targets_) {
        Object* object = target.target.try_get();
        if (!object) continue;
        const float value = target.curve->evaluate(t);
        if (target.field) target.field->write_float(*object, value);
        else static_cast<SceneObject*>(object)->set_active(value > 0.5f);
    }
}

std::string ClipCurveTargets::describe(const AnimationCurveBinding& binding) {
    return binding.component + "." + binding.property + " of '" + binding.path + "'";
}

}  // namespace plat
