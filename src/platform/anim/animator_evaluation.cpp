// The animator's evaluation: states, transitions, behaviours, clip events and curves.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/state_behaviour.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/hash.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

namespace {

// Keeps warnings of events and curves apart from the parameters' in the warned list.
constexpr int kEventWarning = 0x3c6ef372;
constexpr int kCurveWarning = 0x1b873593;

// Prefers the component's own engine and falls back to the current one; null when neither exists,
// in which case fire_event calls no receiver.
TypeRegistry* registry_of(const Component& component) {
    Engine* engine = component.engine();
    if (!engine) engine = Engine::try_current();
    return engine ? &engine->type_registry() : nullptr;
}

// The warning of a curve that resolves to nothing, and the content check's line.
std::string missing_curve(const AnimationClip& clip, const Animator& animator, const AnimationCurveBinding& b) {
    return "The clip '" + clip.name() + "' of animator '" + animator.owner().name() + "' animates " +
           ClipCurveTargets::describe(b) + ", which is not there or not animatable.";
}

}  // namespace

void Animator::update(float dt) {
    // Tested before the re-entry check, so a bad dt throws even when update is called from within
    // a callback. NaN and infinity fail isfinite.
    if (!std::isfinite(dt) || dt < 0.0f)
        throw ArgumentOutOfRangeException("dt", "An animator is advanced by a finite time >= 0.");
    if (evaluating_) return;
    if (!bound_root()) return;
    // What was bound stays alive for the whole evaluation, whatever the callbacks change.
    const std::shared_ptr<RuntimeAnimatorController> hold = bound_controller_;
    evaluating_ = true;
    // Runs on every way out, including an exception. The flag is cleared before the rebind,
    // because a rebind asked for while evaluating is put off. Being declared after hold, it is
    // destroyed first, so the old controller is still alive during the rebind.
    struct Finish {
        Animator& animator;
        ~Finish() {
            animator.evaluating_ = false;
            if (animator.rebind_pending_) animator.rebind();
        }
    } finish{*this};
    // Layers share the parameter values and run in order: a trigger consumed by layer 0 is already
    // unset when layer 1 picks its transition in the same update.
    for (std::size_t i = 0; i < layers_.size(); ++i) evaluate_layer(i, dt);
}

void Animator::evaluate_layer(std::size_t index, float dt) {
    Layer& layer = layers_[index];
    if (layer.state < 0) return;
    if (!layer.entered) {
        // Set before the callbacks, so that a switch made from within an enter finds the state
        // entered and runs its exit.
        layer.entered = true;
        call_behaviours(index, Call::Enter);
    }
    // Callbacks may switch the layer to another state; the rest of this evaluation is then the
    // new state's next one.
    const int playing = layer.state;
    const AnimatorState& authored = bound_->layers[index].states[static_cast<std::size_t>(playing)];
    const std::shared_ptr<AnimationClip> clip = clip_of(index, playing);

    const float before = layer.time;
    // With dt 0.5, animator speed 2 and state speed 1 the time moves by 1 second. A negative
    // product moves it backwards, and fire_events then walks the events in reverse.
    layer.time += dt * speed_ * authored.speed;
    // With a zero step or zero speed no event is called and moved stays false, which keeps an
    // event at the start time pending for the first real move.
    if (layer.time != before) {
        const bool first_move = !layer.moved;
        layer.moved = true;
        if (clip) fire_events(*clip, before, layer.time, first_move);
        // An event receiver may have switched the layer; clip and authored then belong to the
        // state left, so nothing more is done with them.
        if (layer.state != playing) return;
    }

    State& state = layer.states[static_cast<std::size_t>(playing)];
    // Weight gates only the curve writes: a layer at weight 0 still moves its time, calls events
    // and behaviours and takes transitions.
    if (clip && layer.weight > 0.0f && !clip->curves.empty()) {
        // Targets are resolved at the first write after a bind, and again when the state's
        // effective clip is no longer the one they were resolved for.
        if (!state.bound || state.bound_clip != clip) resolve_curves(state, clip);
        state.curves.write(*clip, layer.time);
    }

    call_behaviours(index, Call::Update);
    if (layer.state != playing) return;

    const Transition* taken = pick_transition(index, normalized_time(layer.time, clip.get()));
    if (!taken) return;
    const int to = taken->to;
    // Triggers are consumed before the switch, so the exit and enter callbacks see them unset, and
    // one they set themselves stays set for a later check. The index needs no test here, because
    // holds rejects a negative one and the transition would not have been picked.
    for (const Condition& c : taken->conditions) {
        Value& v = values_[static_cast<std::size_t>(c.value)];
        if (v.type == AnimatorParameterType::Trigger) v.b = false;
    }
    switch_state(index, to, 0.0f);
}

void Animator::switch_state(std::size_t index, int state, float time) {
    Layer& layer = layers_[index];
    // The exit runs while the layer still has the old state and time, so its info describes the
    // state being left. A layer that has not entered its state yet gets no exit.
    if (layer.entered && layer.state >= 0) call_behaviours(index, Call::Exit);
    layer.state = state;
    layer.time = time;
    // Lets an event at the new start time fire on the first move, also when a state is switched to
    // itself.
    layer.moved = false;
    layer.entered = true;
    call_behaviours(index, Call::Enter);
}

void Animator::call_behaviours(std::size_t index, Call call) {
    const Layer& layer = layers_[index];
    if (layer.state < 0) return;
    State& state = layers_[index].states[static_cast<std::size_t>(layer.state)];
    if (state.behaviours.empty()) return;
    // Taken once before the loop: each behaviour gets the same snapshot, even if an earlier one
    // changes the layer. The borrowed clip pointer is only read here, before a callback runs.
    const AnimatorStateInfo info = state_info(index, peek_clip(index, layer.state));
    const int layer_index = static_cast<int>(index);
    for (const std::unique_ptr<StateBehaviour>& behaviour : state.behaviours) {
        try {
            switch (call) {
                case Call::Enter: behaviour->on_state_enter(*this, info, layer_index); break;
                case Call::Update: behaviour->on_state_update(*this, info, layer_index); break;
                case Call::Exit: behaviour->on_state_exit(*this, info, layer_index); break;
            }
        } catch (...) {
            // Caught per behaviour, so one that throws does not keep the following ones from being
            // called.
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
}

bool Animator::holds(const Condition& c) const {
    if (c.value < 0) return false;
    const Value& v = values_[static_cast<std::size_t>(c.value)];
    const float number = v.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return (v.type == AnimatorParameterType::Bool || v.type == AnimatorParameterType::Trigger) && v.b;
        case AnimatorConditionMode::IfNot: return v.type == AnimatorParameterType::Bool && !v.b;
        case AnimatorConditionMode::Greater: return number > c.threshold;
        case AnimatorConditionMode::Less: return number < c.threshold;
        case AnimatorConditionMode::Equals:
            // The threshold is truncated to an integer: 2.7 compares as 2, so the value 2
            // satisfies Equals.
            return v.type == AnimatorParameterType::Int && v.i == static_cast<int>(c.threshold);
        case AnimatorConditionMode::NotEqual:
            return v.type == AnimatorParameterType::Int && v.i != static_cast<int>(c.threshold);
    }
    return false;
}

const Animator::Transition* Animator::pick_transition(std::size_t index, float normalized_time) {
    const Layer& layer = layers_[index];
    auto ready = [&](const Transition& t) {
        // Normalized time keeps counting across loops, so an exit time of 0.75 stays passed at
        // 1.2, in the second loop. A transition with neither exit time nor conditions is ready at
        // once.
        if (t.has_exit_time && normalized_time < t.exit_time) return false;
        for (const Condition& c : t.conditions)
            if (!holds(c)) return false;
        return true;
    };
    for (const Transition& t : layer.any_state)
        if ((t.to != layer.state || t.to_self) && ready(t)) return &t;
    for (const Transition& t : layer.states[static_cast<std::size_t>(layer.state)].transitions)
        if (ready(t)) return &t;
    return nullptr;
}

// Each event fires when the state's time passes its time: once per loop passed, at the clip's
// end inclusively, at its start only on the state's first move. A clip that does not loop plays
// once: time outside [0, length] passes nothing. A clip of no length fires all on the first move.
void Animator::fire_events(const AnimationClip& clip, float from, float to, bool from_inclusive) {
    if (clip.events.empty()) return;
    const double length = clip.length;
    if (length <= 0.0) {
        if (from_inclusive)
            for (const AnimationEvent& e : clip.events) fire_event(e, clip);
        return;
    }
    const bool forward = to > from;
    double a = from, b = to;
    if (!clip.loop) {
        // With length 2, a step from 1.9 to 2.3 becomes 1.9 to 2 and fires an event at 2; the next
        // step, 2.3 to 2.6, collapses to 2 and 2 and fires nothing.
        a = std::clamp(a, 0.0, length);
        b = std::clamp(b, 0.0, length);
        if (a == b) return;
    }
    auto at = [&](double loop, const AnimationEvent& e) {
        // An event authored past the end counts as being at the end. In loop 1 of a clip of length
        // 2, an event at 0.5 lies at 2.5.
        return loop * length + std::clamp<double>(e.time, 0.0, length);
    };
    // From 1.5 to 4.2 with length 2, loops 0 to 2 are visited; an event at 0.5 lies at 0.5, 2.5
    // and 4.5, and only 2.5 is inside the step. Rounding down also serves negative times: -0.5 is
    // in loop -1.
    const double first = clip.loop ? std::floor(a / length) : 0.0;
    const double last = clip.loop ? std::floor(b / length) : 0.0;
    if (forward) {
        for (double k = first; k <= last; k += 1.0)
            for (const AnimationEvent& e : clip.events) {
                const double t = at(k, e);
                if ((t > a || (from_inclusive && t == a)) && t <= b) fire_event(e, clip);
            }
    } else {
        // Loops and events are both walked from the last to the first, and the step now includes
        // its lower end instead of its upper one.
        for (double k = first; k >= last; k -= 1.0)
            for (auto it = clip.events.rbegin(); it != clip.events.rend(); ++it) {
                const double t = at(k, *it);
                if ((t < a || (from_inclusive && t == a)) && t >= b) fire_event(*it, clip);
            }
    }
}

void Animator::fire_event(const AnimationEvent& event, const AnimationClip& clip) {
    // Recorded first, so the trace can show an event that had no engine or receiver.
    record(AnimatorTraceEntry::Kind::Event, event.function);
    TypeRegistry* registry = registry_of(*this);
    if (!registry) return;
    owner().components(receivers_);
    std::size_t called = 0;
    for (Component* c : receivers_) {
        // The list was gathered before any call; a component whose handle tests false by now is
        // skipped and not counted.
        if (!Handle<Component>(c)) continue;
        try {
            if (registry->call_method(*c, event.function, event.argument)) ++called;
        } catch (...) {
            // A method that threw was still found, so the event does not count as having no
            // receiver.
            ++called;
            ConsoleSink::instance().write_exception(std::current_exception());
        }
    }
    const int warning = animator_id(event.function) ^ kEventWarning;
    // Searching first spares building the message for a warning already listed.
    if (called == 0 && std::find(warned_.begin(), warned_.end(), warning) == warned_.end())
        warn_once(warning, "The event '" + event.function + "' of clip '" + clip.name() + "' has no receiver on '" +
                               owner().name() + "'.");
}

void Animator::resolve_curves(State& state, const std::shared_ptr<AnimationClip>& clip) {
    state.bound = true;
    state.bound_clip = clip;
    state.curves.resolve(transform(), *clip, registry_of(*this), [&](const AnimationCurveBinding& b) {
        // Keyed by clip name and curve, so two states playing the same clip share one warning.
        const int warning = animator_id(clip->name() + "/" + ClipCurveTargets::describe(b)) ^ kCurveWarning;
        warn_once(warning, missing_curve(*clip, *this, b));
    });
}

void Animator::check_curves(std::vector<std::string>& out) const {
    if (!controller_) return;
    std::vector<const AnimationClip*> checked;
    for (const std::shared_ptr<AnimationClip>& clip : controller_->animation_clips()) {
        if (!clip || std::find(checked.begin(), checked.end(), clip.get()) != checked.end()) continue;
        checked.push_back(clip.get());
        // Resolved into a temporary, which leaves the targets the layers' states hold untouched.
        ClipCurveTargets targets;
        targets.resolve(transform(), *clip, registry_of(*this),
                        [&](const AnimationCurveBinding& b) { out.push_back(missing_curve(*clip, *this, b)); });
    }
}

}  // namespace plat
