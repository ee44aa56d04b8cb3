/*
 * Finds a layer's states by name and declares which fields of conditions, transitions, states and
 * layers are reflected. default_state_index builds on state_index and adds the fallback to the
 * first state. Behaviour lists have their own codec, which loads the items and then filters them.
 */
#include "platform/anim/animator_layer.hpp"

#include "platform/anim/animation_clip.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

// [{"$type": "SomeBehaviour", ...fields}, ...]
template <>
struct FieldCodec<StateBehaviours> {
    static void load(StateBehaviours& out, const sys::JsonValue& v, LoadContext& ctx) {
        codec_load(out.items, v, ctx);
        // Entries that loaded as null are dropped and the order of the rest is kept: A, null, B
        // becomes A, B.
        std::erase(out.items, nullptr);
    }
};

int AnimatorLayer::default_state_index() const noexcept {
    if (states.empty()) return -1;
    const int named = state_index(default_state);
    // With states Idle and Run, the name Run gives 1 and an unknown Walk gives 0.
    return named >= 0 ? named : 0;
}

// The match is exact, and the first of several states with the same name wins.
int AnimatorLayer::state_index(std::string_view state) const noexcept {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

void AnimatorCondition::reflect(TypeBuilder<AnimatorCondition>& t) {
    t.field("parameter", &AnimatorCondition::parameter)
        .field("mode", &AnimatorCondition::mode)
        .field("threshold", &AnimatorCondition::threshold);
}

// The quoted names are the reflected ones and differ from the members, so renaming a member leaves
// them as they are.
void AnimatorTransition::reflect(TypeBuilder<AnimatorTransition>& t) {
    t.field("from", &AnimatorTransition::from)
        .field("fromAnyState", &AnimatorTransition::from_any_state)
        .field("to", &AnimatorTransition::to)
        .field("conditions", &AnimatorTransition::conditions)
        .field("hasExitTime", &AnimatorTransition::has_exit_time)
        .field("exitTime", &AnimatorTransition::exit_time)
        .field("duration", &AnimatorTransition::duration)
        .field("canTransitionToSelf", &AnimatorTransition::can_transition_to_self);
}

void AnimatorState::reflect(TypeBuilder<AnimatorState>& t) {
    t.field("name", &AnimatorState::name)
        .field("clip", &AnimatorState::clip)
        .field("speed", &AnimatorState::speed)
        .field("behaviours", &AnimatorState::behaviours);
}

void AnimatorLayer::reflect(TypeBuilder<AnimatorLayer>& t) {
    t.field("name", &AnimatorLayer::name)
        .field("defaultWeight", &AnimatorLayer::default_weight)
        .field("states", &AnimatorLayer::states)
        .field("defaultState", &AnimatorLayer::default_state)
        .field("transitions", &AnimatorLayer::transitions);
}

}  // namespace plat
