#include "platform/anim/animation_module.hpp"

#include <algorithm>

#include "platform/anim/animator.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"

namespace plat {

namespace {
bool id_less(const Animator* a, const Animator* b) { return a->instance_id() < b->instance_id(); }
}  // namespace

AnimationModule& AnimationModule::of(Engine& engine) {
    if (AnimationModule* m = engine.module<AnimationModule>()) return *m;
    return engine.add_module(std::make_unique<AnimationModule>());
}

AnimationModule::~AnimationModule() = default;

void AnimationModule::add(Animator& animator) {
    const auto it = std::lower_bound(animators_.begin(), animators_.end(), &animator, id_less);
    if (it != animators_.end() && *it == &animator) return;
    animators_.insert(it, &animator);
}

void AnimationModule::remove(Animator& animator) {
    const auto it = std::lower_bound(animators_.begin(), animators_.end(), &animator, id_less);
    if (it != animators_.end() && *it == &animator) animators_.erase(it);
    std::replace(running_.begin(), running_.end(), &animator, static_cast<Animator*>(nullptr));
}

void AnimationModule::on_phase(Phase phase, Engine& engine) {
    if (phase != Phase::Animation) return;
    const float dt = engine.time().delta;
    running_ = animators_;
    for (Animator*& a : running_) {
        // An evaluation may disable others (they are cleared from the list) or add new ones
        // (they start next frame).
        if (!a) continue;
        try {
            a->update(dt);
        } catch (...) {
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
    running_.clear();
}

}  // namespace plat
