/*
 * Prepares every state of the object's legacy animation and then starts it. Play is registered by
 * name beside the fields, and CheckContent looks ahead for the missing component that would make
 * Play warn and return.
 */
#include "presentation/animation/play_animation_clip.hpp"

#include "core/log/logs.hpp"
#include "platform/anim/legacy_animation.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/animation/shared_random.hpp"

namespace zarn::tubeway2 {

void PlayAnimationClip::Play() {
    auto* animation = get_component<plat::LegacyAnimation>();
    if (!animation) {
        common::Logs::Default().WarningFormat("The object '{0}' has no Animation for its PlayAnimationClip to play",
                                              owner().name());
        return;
    }
    for (plat::AnimationState& state : animation->states()) {
        state.speed = speed;
        // Each state gets its own draw, so some may run backwards and others forwards. Without
        // reverse no number is drawn, which leaves the shared generator's sequence alone.
        if (reverse && SharedRandom(*this).value() > 0.5f) {
            // A negative speed needs time to run down from: a clip of length 2 at speed 1.5 starts
            // at 2 with speed -1.5.
            state.time = state.length();
            state.speed = -speed;
        }
    }
    animation->play();
}

void PlayAnimationClip::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                     std::vector<std::string>&) {
    // Objects of other types report nothing, because the cast then gives null.
    if (const auto* play = dynamic_cast<const PlayAnimationClip*>(&instance);
        play && !play->get_component<plat::LegacyAnimation>())
        problems.push_back("its object has no Animation to play");
}

void PlayAnimationClip::reflect(plat::TypeBuilder<PlayAnimationClip>& t) {
    t.field("speed", &PlayAnimationClip::speed)
        .field("reverse", &PlayAnimationClip::reverse)
        .method("Play", &PlayAnimationClip::Play);
}

}  // namespace zarn::tubeway2
