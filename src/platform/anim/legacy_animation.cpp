#include "platform/anim/legacy_animation.hpp"

#include <algorithm>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animation_module.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

float AnimationState::length() const { return clip ? clip->length : 0.0f; }

LegacyAnimation::~LegacyAnimation() {
    if (module_) module_->remove(*this);
}

void LegacyAnimation::on_enable() {
    if (Engine* e = engine()) {
        module_ = &AnimationModule::of(*e);
        module_->add(*this);
    }
}

void LegacyAnimation::on_disable() {
    if (module_) module_->remove(*this);
    module_ = nullptr;
}

std::vector<AnimationState>& LegacyAnimation::states() {
    if (!states_made_) {
        states_made_ = true;
        auto add = [&](const std::shared_ptr<AnimationClip>& c) {
            if (!c) return;
            for (const AnimationState& s : states_)
                if (s.clip == c) return;
            states_.push_back(AnimationState{c->name(), c});
        };
        add(clip);
        for (const auto& c : clips) add(c);
    }
    return states_;
}

bool LegacyAnimation::play() {
    if (!clip) return false;
    for (AnimationState& s : states()) s.playing = s.clip == clip;
    return true;
}

void LegacyAnimation::stop() {
    for (AnimationState& s : states()) s.playing = false;
}

bool LegacyAnimation::is_playing() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.playing; });
}

void LegacyAnimation::update(float dt) {
    for (AnimationState& s : states_) {
        if (!s.playing) continue;
        const float step = dt * s.speed;
        s.time += step;
        const float length = s.length();
        if (s.clip && s.clip->loop && length > 0.0f) continue;
        if ((step > 0.0f && s.time >= length) || (step < 0.0f && s.time <= 0.0f)) {
            s.time = std::clamp(s.time, 0.0f, std::max(length, 0.0f));
            s.playing = false;
        }
    }
}

void LegacyAnimation::reflect(TypeBuilder<LegacyAnimation>& t) {
    t.field("clip", &LegacyAnimation::clip).field("clips", &LegacyAnimation::clips);
}

}  // namespace plat
