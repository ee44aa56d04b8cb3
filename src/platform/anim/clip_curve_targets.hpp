#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.hpp"

namespace plat {

class AnimationClip;
class AnimationCurve;
class Transform;
class TypeRegistry;
struct AnimationCurveBinding;
struct FieldInfo;

// What a clip's curves drive below a root transform: Animatable fields of components and active
// flags of objects (see AnimationCurveBinding), resolved once and written at a time of the clip.
// Animators and the timeline's animation tracks play clips through it. Targets are held by weak
// handle: one gone since is skipped.
class ClipCurveTargets {
public:
    // Resolves every curve of the clip below root (registry null: active flags only); a curve
    // that names nothing animatable there is handed to missing and left out.
    void resolve(Transform& root, const AnimationClip& clip, const TypeRegistry* registry,
                 const std::function<void(const AnimationCurveBinding&)>& missing);
    // The curves at `time` seconds into the clip: wrapped for a looping clip, else clamped to it.
    void write(const AnimationClip& clip, float time) const;
    void clear() noexcept { targets_.clear(); }
    std::size_t size() const noexcept { return targets_.size(); }

    // "<component>.<property> of '<path>'", for messages.
    static std::string describe(const AnimationCurveBinding& binding);

private:
    struct Target {
        Handle<Object> target;
        const FieldInfo* field = nullptr;  // null: the object's active flag
        const AnimationCurve* curve = nullptr;
    };
    std::vector<Target> targets_;
};

}  // namespace plat
