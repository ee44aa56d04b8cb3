#include "platform/anim/animator_layer.hpp"

#include "platform/anim/animation_clip.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

int AnimatorLayer::default_state_index() const noexcept {
    if (states.empty()) return -1;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == default_state) return static_cast<int>(i);
    return 0;
}

void AnimatorState::reflect(TypeBuilder<AnimatorState>& t) {
    t.field("name", &AnimatorState::name).field("clip", &AnimatorState::clip).field("speed", &AnimatorState::speed);
}

void AnimatorLayer::reflect(TypeBuilder<AnimatorLayer>& t) {
    t.field("name", &AnimatorLayer::name)
        .field("defaultWeight", &AnimatorLayer::default_weight)
        .field("states", &AnimatorLayer::states)
        .field("defaultState", &AnimatorLayer::default_state);
}

}  // namespace plat
