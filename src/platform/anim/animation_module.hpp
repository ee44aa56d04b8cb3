#pragma once

#include <vector>

#include "platform/engine/module.hpp"

namespace plat {

class Animator;

// Evaluates the animators active and enabled in the scene once per frame, in the animation
// phase, by the frame's scaled delta, in creation order.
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
    void add(Animator& animator);
    void remove(Animator& animator);

    std::vector<Animator*> animators_;  // by instance id
    std::vector<Animator*> running_;    // scratch: the list as the phase began
};

}  // namespace plat
