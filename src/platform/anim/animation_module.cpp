/*
 * Keeps registered animators and legacy animations in two lists sorted by instance id and updates
 * them in the animation phase. The lists hold raw pointers and own nothing, so a component must be
 * removed before it is destroyed. The phase walks a scratch copy, which lets components come and
 * go during an update.
 */
#include "platform/anim/animation_module.hpp"

#include <algorithm>

#include "platform/anim/animator.hpp"
#include "platform/anim/legacy_animation.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"

namespace plat {

namespace {

template <class T>
bool id_less(const T* a, const T* b) {
    return a->instance_id() < b->instance_id();
}

template <class T>
void insert_sorted(std::vector<T*>& list, T& item) {
    const auto it = std::lower_bound(list.begin(), list.end(), &item, id_less<T>);
    // Adding an item twice leaves one entry, so it is not updated twice in a frame.
    if (it != list.end() && *it == &item) return;
    list.insert(it, &item);
}

template <class T>
void erase_sorted(std::vector<T*>& list, std::vector<T*>& running, T& item) {
    const auto it = std::lower_bound(list.begin(), list.end(), &item, id_less<T>);
    if (it != list.end() && *it == &item) list.erase(it);
    // Cleared rather than erased, because evaluate may be walking this list and erasing would
    // shift the entries under its loop.
    std::replace(running.begin(), running.end(), &item, static_cast<T*>(nullptr));
}

// An evaluation may disable others (they are cleared from the list) or add new ones (they
// start next frame).
template <class T>
void evaluate(const std::vector<T*>& list, std::vector<T*>& running, float dt) {
    running = list;
    for (T*& item : running) {
        if (!item) continue;
        // A component that throws is logged and the rest still get their update.
        try {
            item->update(dt);
        } catch (...) {
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
    running.clear();
}

}  // namespace

AnimationModule& AnimationModule::of(Engine& engine) {
    if (AnimationModule* m = engine.module<AnimationModule>()) return *m;
    return engine.add_module(std::make_unique<AnimationModule>());
}

AnimationModule::~AnimationModule() = default;

void AnimationModule::add(Animator& animator) { insert_sorted(animators_, animator); }
void AnimationModule::remove(Animator& animator) { erase_sorted(animators_, running_, animator); }
void AnimationModule::add(LegacyAnimation& animation) { insert_sorted(legacy_, animation); }
void AnimationModule::remove(LegacyAnimation& animation) { erase_sorted(legacy_, running_legacy_, animation); }

void AnimationModule::on_phase(Phase phase, Engine& engine) {
    if (phase != Phase::Animation) return;
    const float dt = engine.time().delta;
    // All animators finish before the first legacy animation runs, and both kinds get the same
    // delta.
    evaluate(animators_, running_, dt);
    evaluate(legacy_, running_legacy_, dt);
}

}  // namespace plat
