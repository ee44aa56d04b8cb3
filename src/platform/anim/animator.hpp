#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_parameter.hpp"
#include "platform/anim/animator_transition.hpp"
#include "platform/anim/clip_curve_targets.hpp"
#include "platform/engine/component.hpp"

namespace plat {

class AnimationClip;
class AnimationModule;
class AnimatorController;
class RuntimeAnimatorController;
class StateBehaviour;
struct AnimationEvent;

// The state a layer plays.
struct AnimatorStateInfo {
    int name_hash = 0;             // animator_id of the state's name; 0 when the layer has no state
    float normalized_time = 0.0f;  // completed loops plus the fraction of the current one
    float length = 0.0f;           // of the state's clip, in seconds
    float speed = 1.0f;            // the state's
    bool loop = false;
    bool is_name(std::string_view name) const;
};

// What an animator did, in order, while its trace is on: the triggers set on it and the events
// its clips called.
struct AnimatorTraceEntry {
    enum class Kind { Trigger, Event };
    std::int64_t frame = 0;  // the engine's frame count; 0 without an engine
    Kind kind = Kind::Trigger;
    std::string name;  // the trigger's, or the event's operation

    friend bool operator==(const AnimatorTraceEntry&, const AnimatorTraceEntry&) = default;
};

// Plays a controller: parameters by hashed name (animator_id), layer weights, and the state
// machine of each layer. It is evaluated every frame in the animation phase while active and
// enabled, by the frame's scaled delta, or by update(dt).
//
// One evaluation of a layer: the state a layer has not entered yet (its default one after a
// bind) is entered; its time moves by dt times the animator's and the state's speed, and the
// clip's events whose time it passes are called; the clip's curves are written (when the layer's
// weight is above 0); the state's behaviours are updated; then the first transition that holds
// (from any state first, then from this state, each in authored order) is taken: its triggers
// are consumed, the state left runs its behaviours' exit and the new state, at time 0, its
// enter. At most one transition per layer and evaluation; a transition switches at once (its
// duration blends nothing). A zero step enters and transitions without moving time.
//
// Parameters and layers are those of the controller's root. Triggers stay set until a
// transition consumes them or they are reset. Unknown parameters, and writes of the wrong type,
// are ignored with one console warning per animator and parameter; reads of them give the
// type's zero. Layer indices outside the controller read weight 0 and ignore writes. What an
// event operation or a behaviour throws is written to the console and the evaluation goes on.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    const std::shared_ptr<RuntimeAnimatorController>& controller() const noexcept { return controller_; }
    // Rebinds.
    void set_controller(std::shared_ptr<RuntimeAnimatorController> controller);

    void set_float(int id, float value);
    void set_int(int id, int value);
    void set_bool(int id, bool value);
    void set_trigger(int id);
    void reset_trigger(int id);
    float get_float(int id);
    int get_int(int id);
    // Also reads whether a trigger is set.
    bool get_bool(int id);
    void set_float(std::string_view name, float value);
    void set_int(std::string_view name, int value);
    void set_bool(std::string_view name, bool value);
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    // The root controller's parameters (names, types, rest values); empty without one.
    std::span<const AnimatorParameter> parameters();

    int layer_count();
    // -1 when there is no such layer.
    int layer_index(std::string_view name);
    std::string_view layer_name(int layer);
    float layer_weight(int layer);
    void set_layer_weight(int layer, float weight);

    // Empty (all zero) for a layer index outside the controller.
    AnimatorStateInfo current_state(int layer);
    // The clips the controller plays (overrides applied).
    std::vector<std::shared_ptr<AnimationClip>> clips() const;

    // Switches the layer (-1: the first layer that has the state) to the named state at once,
    // at that normalized time: the old state's exit, then the new state's enter. False, with a
    // warning, when there is no such state.
    bool play(std::string_view state, int layer = -1, float normalized_time = 0.0f);

    // Playback speed, scaling every state's time; 1 by default.
    float speed() const noexcept { return speed_; }
    void set_speed(float speed);  // finite, else ArgumentOutOfRangeException

    // One evaluation by dt (seconds, finite and >= 0, else ArgumentOutOfRangeException). Does
    // nothing when called from within this animator's own evaluation.
    void update(float dt);
    // Back to the state of a freshly bound controller: parameters at rest, layer weights at
    // their defaults (the first layer at 1), each layer before its default state, at time 0,
    // with fresh behaviours; clip bindings are resolved again at the next evaluation. Picks up a
    // controller whose layers or parameters changed. Asked for during an evaluation, it happens
    // when the evaluation ends.
    void rebind();

    // Off by default.
    void set_trace_enabled(bool enabled) { trace_enabled_ = enabled; }
    bool trace_enabled() const noexcept { return trace_enabled_; }
    const std::vector<AnimatorTraceEntry>& trace() const noexcept { return trace_; }
    void clear_trace() { trace_.clear(); }

    // What the content check reports about an authored animator: its behaviours' needs and
    // the curves of its clips that name nothing below it.
    std::vector<std::string> content_problems() const;

    static void reflect(TypeBuilder<Animator>& t);

protected:
    void on_enable() override;
    void on_disable() override;

private:
    struct Value {
        int id = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Condition {
        int value = -1;  // index into values_; -1: no such parameter (never holds)
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int to = -1;
        bool to_self = false;
        bool has_exit_time = false;
        float exit_time = 0.0f;
        std::vector<Condition> conditions;
    };
    struct State {
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;  // this animator's copies
        std::vector<Transition> transitions;
        std::shared_ptr<AnimationClip> bound_clip;  // the clip the curve targets were resolved for
        bool bound = false;
        ClipCurveTargets curves;
    };
    struct Layer {
        float weight = 0.0f;
        int state = -1;
        float time = 0.0f;     // seconds into the state's clip, scaled by the speeds
        bool entered = false;  // the state's enter has run
        bool moved = false;    // its time has moved since (an event at 0 fires on the first move)
        std::vector<Transition> any_state;
        std::vector<State> states;
    };
    enum class Call { Enter, Update, Exit };

    const AnimatorController* bound_root();
    Value* find(int id, AnimatorParameterType type, std::string_view name);
    void warn_once(int id, const std::string& text);
    void record(AnimatorTraceEntry::Kind kind, std::string_view name);

    void bind_layer(std::size_t index);
    void evaluate_layer(std::size_t index, float dt);
    AnimatorStateInfo state_info(std::size_t layer, const AnimationClip* clip) const;
    // state_info's normalized time alone, for the transition check of every evaluation, which
    // needs no hash of the state's name.
    static float normalized_time(float time, const AnimationClip* clip);
    std::shared_ptr<AnimationClip> clip_of(std::size_t layer, int state) const;
    // clip_of without a reference of its own: only for reads done before any callback runs.
    const AnimationClip* peek_clip(std::size_t layer, int state) const noexcept;
    void switch_state(std::size_t layer, int state, float time);
    void call_behaviours(std::size_t layer, Call call);
    const Transition* pick_transition(std::size_t layer, float normalized_time);
    bool holds(const Condition& condition) const;
    void fire_events(const AnimationClip& clip, float from, float to, bool from_inclusive);
    void fire_event(const AnimationEvent& event, const AnimationClip& clip);
    void resolve_curves(State& state, const std::shared_ptr<AnimationClip>& clip);
    // A line for every curve of the controller's clips that names nothing animatable below the
    // animator's object.
    void check_curves(std::vector<std::string>& out) const;

    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::shared_ptr<RuntimeAnimatorController> bound_controller_;  // what the layers were bound to
    float speed_ = 1.0f;
    const AnimatorController* bound_ = nullptr;
    bool bound_once_ = false;
    bool evaluating_ = false;
    bool rebind_pending_ = false;
    std::vector<Value> values_;
    std::vector<Layer> layers_;
    std::vector<int> warned_;
    std::vector<Component*> receivers_;  // scratch of fire_event
    bool trace_enabled_ = false;
    std::vector<AnimatorTraceEntry> trace_;
    AnimationModule* module_ = nullptr;
};

}  // namespace plat
