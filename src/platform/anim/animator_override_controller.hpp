#pragma once

#include <memory>
#include <vector>

#include "platform/anim/runtime_animator_controller.hpp"

namespace plat {

template <class T>
class TypeBuilder;

// A clip of the root controller and the clip played instead (null: none).
struct AnimationClipPair {
    std::shared_ptr<AnimationClip> original;
    std::shared_ptr<AnimationClip> override_clip;

    friend bool operator==(const AnimationClipPair&, const AnimationClipPair&) = default;
    static void reflect(TypeBuilder<AnimationClipPair>& t);
};

// Plays the state machine of its base controller (which may itself be an override controller)
// with some clips replaced. The asset's name is its name (set_name renames it).
class AnimatorOverrideController final : public RuntimeAnimatorController {
public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> base);

    const std::shared_ptr<RuntimeAnimatorController>& runtime_animator_controller() const noexcept { return base_; }
    // A base whose chain leads back to this controller throws InvalidOperationException.
    void set_runtime_animator_controller(std::shared_ptr<RuntimeAnimatorController> base);

    // One pair per clip of the root controller, in its clip order; the override is null where
    // this controller replaces nothing.
    std::vector<AnimationClipPair> overrides() const;
    // Sets the override of every pair whose original is a clip of the root controller (a null
    // override clears it); other pairs are ignored.
    void apply_overrides(const std::vector<AnimationClipPair>& pairs);
    // This controller's own replacement of a clip, or null.
    std::shared_ptr<AnimationClip> override_of(const std::shared_ptr<AnimationClip>& original) const;
    // Takes the source's replacements in: for each pair of this controller, its own real
    // replacement (set, and not the clip itself) stays, otherwise the source's own replacement
    // of that clip is taken (none: none). Then renames this controller "<name> + <source name>".
    // The source is left as it is; an animator playing this controller plays the result at once.
    void merge_overrides(const AnimatorOverrideController& source);

    const AnimatorController* root() const noexcept override;
    const AnimatorOverrideController* as_override() const noexcept override { return this; }
    std::shared_ptr<AnimationClip> effective_clip(const std::shared_ptr<AnimationClip>& original) const override;
    const AnimationClip* effective_clip_of(const AnimationClip* original) const noexcept override;

    static void reflect(TypeBuilder<AnimatorOverrideController>& t);

private:
    // This controller's own replacement of original, or null.
    const std::shared_ptr<AnimationClip>* own_replacement(const AnimationClip* original) const noexcept;
    // The replacement of original along the chain of overrides (this one first), or null.
    const std::shared_ptr<AnimationClip>* replacement(const AnimationClip* original) const noexcept;

    std::shared_ptr<RuntimeAnimatorController> base_;
    std::vector<AnimationClipPair> pairs_;  // only real replacements
};

}  // namespace plat
