#pragma once

#include <vector>

#include "platform/engine/module.hpp"

namespace plat {

class Animator;
class LegacyAnimation;

// Evaluates the animators and legacy animation components active and enabled in the scene once
// per frame, in the animation phase, by the frame's scaled delta, each kind in creation order.
// What a module evaluation pushes is seen by the game's systems in the next frame.
class AnimationModule final : public EngineModule {
public:
    // The engine's animation module, added on first use.
    static AnimationModule& of(Engine& engine);

    AnimationModule() = default;
    ~AnimationModule() override;
    AnimationModule(const AnimationModule&) = delete;
    AnimationModule& operator=(const AnimationModule&) = delete;

    void on_phase(Phase phase, Engine& engine) override;
    std::size_t animator_count() const noexcept { return animators_.size(); }

private:
    friend class Animator;
    friend class LegacyAnimation;
    void add(Animator& animator);
    void remove(Animator& animator);
    void add(LegacyAnimation& animation);
    void remove(LegacyAnimation& animation);

    std::vector<Animator*> animators_;  // by instance id
    std::vector<Animator*> running_;    // scratch: the list as the phase began
    std::vector<LegacyAnimation*> legacy_;
    std::vector<LegacyAnimation*> running_legacy_;
};

}  // namespace plat
