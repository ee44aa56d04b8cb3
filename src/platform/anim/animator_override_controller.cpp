#include "platform/anim/animator_override_controller.hpp"

#include <algorithm>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

namespace {
// Bases are chains of a few links; a longer one is a loop made in data.
constexpr int kMaxChain = 32;
}  // namespace

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> base) {
    set_runtime_animator_controller(std::move(base));
}

void AnimatorOverrideController::set_runtime_animator_controller(std::shared_ptr<RuntimeAnimatorController> base) {
    for (const RuntimeAnimatorController* at = base.get(); at;) {
        if (at == this)
            throw InvalidOperationException("The override controller '" + name() +
                                            "' cannot be based on itself, directly or through other overrides.");
        const auto* over = at->as_override();
        at = over ? over->base_.get() : nullptr;
    }
    base_ = std::move(base);
}

const AnimatorController* AnimatorOverrideController::root() const noexcept {
    const RuntimeAnimatorController* at = base_.get();
    for (int i = 0; at && i < kMaxChain; ++i) {
        const auto* over = at->as_override();
        if (!over) return at->root();
        at = over->base_.get();
    }
    return nullptr;
}

const std::shared_ptr<AnimationClip>* AnimatorOverrideController::own_replacement(
    const AnimationClip* original) const noexcept {
    if (!original) return nullptr;
    for (const AnimationClipPair& p : pairs_)
        if (p.original.get() == original && p.override_clip) return &p.override_clip;
    return nullptr;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::override_of(
    const std::shared_ptr<AnimationClip>& original) const {
    const std::shared_ptr<AnimationClip>* own = own_replacement(original.get());
    return own ? *own : nullptr;
}

const std::shared_ptr<AnimationClip>* AnimatorOverrideController::replacement(
    const AnimationClip* original) const noexcept {
    const AnimatorOverrideController* at = this;
    for (int i = 0; at && i < kMaxChain; ++i) {
        if (const std::shared_ptr<AnimationClip>* own = at->own_replacement(original)) return own;
        at = at->base_ ? at->base_->as_override() : nullptr;
    }
    return nullptr;
}

std::shared_ptr<AnimationClip> AnimatorOverrideController::effective_clip(
    const std::shared_ptr<AnimationClip>& original) const {
    const std::shared_ptr<AnimationClip>* own = replacement(original.get());
    return own ? *own : original;
}

const AnimationClip* AnimatorOverrideController::effective_clip_of(const AnimationClip* original) const noexcept {
    const std::shared_ptr<AnimationClip>* own = replacement(original);
    return own ? own->get() : original;
}

std::vector<AnimationClipPair> AnimatorOverrideController::overrides() const {
    std::vector<AnimationClipPair> out;
    if (const AnimatorController* r = root())
        for (const std::shared_ptr<AnimationClip>& clip : r->original_clips()) out.push_back({clip, override_of(clip)});
    return out;
}

void AnimatorOverrideController::apply_overrides(const std::vector<AnimationClipPair>& pairs) {
    const AnimatorController* r = root();
    if (!r) return;
    const std::vector<std::shared_ptr<AnimationClip>> clips = r->original_clips();
    for (const AnimationClipPair& p : pairs) {
        if (!p.original || std::find(clips.begin(), clips.end(), p.original) == clips.end()) continue;
        const auto it = std::find_if(pairs_.begin(), pairs_.end(),
                                     [&](const AnimationClipPair& own) { return own.original == p.original; });
        if (p.override_clip) {
            if (it != pairs_.end()) it->override_clip = p.override_clip;
            else pairs_.push_back(p);
        } else if (it != pairs_.end()) {
            pairs_.erase(it);
        }
    }
}

void AnimatorOverrideController::merge_overrides(const AnimatorOverrideController& source) {
    std::vector<AnimationClipPair> merged = overrides();
    for (AnimationClipPair& pair : merged) {
        const bool own = pair.override_clip && pair.override_clip != pair.original;
        if (!own) pair.override_clip = source.override_of(pair.original);
    }
    apply_overrides(merged);
    set_name(name() + " + " + source.name());
}

void AnimationClipPair::reflect(TypeBuilder<AnimationClipPair>& t) {
    t.field("original", &AnimationClipPair::original).field("override", &AnimationClipPair::override_clip);
}

void AnimatorOverrideController::reflect(TypeBuilder<AnimatorOverrideController>& t) {
    t.field("controller", &AnimatorOverrideController::base_).field("overrides", &AnimatorOverrideController::pairs_);
}

}  // namespace plat
