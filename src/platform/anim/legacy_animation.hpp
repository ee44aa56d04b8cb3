#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"

namespace plat {

class AnimationClip;
class AnimationModule;

// The play state of one clip of a legacy animation component.
struct AnimationState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    float time = 0.0f;  // seconds; a reversed state runs from its length down to 0
    bool playing = false;

    float length() const;
};

// The older, state-machine-free animation component: a list of clips, one of them the default,
// each with a state of its own. Playing states advance by the frame's scaled delta times their
// speed in the animation phase; a clip that does not loop stops at either end.
class LegacyAnimation : public Component {
public:
    LegacyAnimation() = default;
    ~LegacyAnimation() override;

    std::shared_ptr<AnimationClip> clip;  // the default
    std::vector<std::shared_ptr<AnimationClip>> clips;

    // One per clip, the default's first; made on first use.
    std::vector<AnimationState>& states();
    // Plays the default clip's state from its current time and speed, stopping the others.
    // False without a default clip.
    bool play();
    void stop();
    bool is_playing() const;
    void update(float dt);

    static void reflect(TypeBuilder<LegacyAnimation>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    std::vector<AnimationState> states_;
    bool states_made_ = false;
    AnimationModule* module_ = nullptr;
};

}  // namespace plat
