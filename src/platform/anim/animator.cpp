/*
 * Binds a controller to the state one animator needs at run time and answers parameter, layer and
 * state calls from it. rebind copies the parameters into values_ and the layers into layers_, with
 * state and parameter names resolved to indices. Calls that need the binding go through bound_root
 * first, which notices a changed controller, though not in the middle of an evaluation. Both lists
 * keep the controller's order, so one index fits the authored and the running data. Enabling and
 * disabling registers the animator with AnimationModule and removes it again.
 */
#include "platform/anim/animator.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animation_module.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/state_behaviour.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/base/console.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

bool AnimatorStateInfo::is_name(std::string_view name) const {
    // A hash of 0 matches no name, so an info without a state never passes as one.
    return name_hash != 0 && animator_id(name) == name_hash;
}

Animator::Animator() = default;

Animator::~Animator() {
    // Covers destruction while still registered, as the module would otherwise keep a dangling
    // pointer; after on_disable module_ is null and nothing is left to do.
    if (module_) module_->remove(*this);
}

void Animator::on_enable() {
    // Without an engine the animator stays unregistered and gets no updates.
    if (Engine* e = engine()) {
        module_ = &AnimationModule::of(*e);
        module_->add(*this);
    }
}

void Animator::on_disable() {
    if (module_) module_->remove(*this);
    module_ = nullptr;
}

// Rebinds even if the controller is the one already in use, which puts parameters, layer weights
// and states back to their defaults. During an evaluation the reset is only noted.
void Animator::set_controller(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    rebind();
}

void Animator::set_speed(float speed) {
    // Rejects NaN and infinity before anything is stored; zero and negative speeds are accepted.
    if (!std::isfinite(speed)) throw ArgumentOutOfRangeException("speed", "An animator's speed must be finite.");
    speed_ = speed;
}

// ---------------------------------------------------------------------------------------------
// Binding

const AnimatorController* Animator::bound_root() {
    // An evaluation keeps playing what it started with; a change is picked up after it.
    if (!bound_once_) {
        rebind();
    } else if (!evaluating_) {
        const AnimatorController* root = controller_ ? controller_->root() : nullptr;
        // The root is compared as well as the controller, so a controller that now reports a
        // different root is also rebound.
        if (controller_ != bound_controller_ || root != bound_) rebind();
    }
    return bound_;
}

// Rebuilds all running state from the controller, so set parameters, layer weights and current
// states are lost.
void Animator::rebind() {
    if (evaluating_) {
        // Clearing layers_ now would pull the data away from under the running evaluation.
        rebind_pending_ = true;
        return;
    }
    rebind_pending_ = false;
    bound_controller_ = controller_;
    bound_ = controller_ ? controller_->root() : nullptr;
    bound_once_ = true;
    values_.clear();
    layers_.clear();
    // With no root both lists stay empty, and bound_once_ is already set, so later calls do not
    // bind again for nothing.
    if (!bound_) return;
    for (const AnimatorParameter& p : bound_->parameters) {
        Value v;
        v.id = animator_id(p.name);
        v.type = p.type;
        v.f = p.default_float;
        v.i = p.default_int;
        // Only a Bool takes the authored default; a Trigger starts unset whatever default_bool
        // says.
        v.b = p.type == AnimatorParameterType::Bool && p.default_bool;
        values_.push_back(v);
    }
    layers_.resize(bound_->layers.size());
    for (std::size_t i = 0; i < layers_.size(); ++i) bind_layer(i);
}

// Turns one authored layer into its running form. Names are looked up once here, so that
// transitions can work with indices.
void Animator::bind_layer(std::size_t index) {
    const AnimatorLayer& authored = bound_->layers[index];
    Layer& layer = layers_[index];
    // The first layer gets full weight whatever its authored default weight is.
    layer.weight = index == 0 ? 1.0f : authored.default_weight;
    layer.state = authored.default_state_index();
    layer.states.resize(authored.states.size());
    // Behaviours are cloned, so animators that share a controller do not share behaviour objects.
    // Empty entries are skipped.
    for (std::size_t s = 0; s < authored.states.size(); ++s)
        for (const auto& behaviour : authored.states[s].behaviours.items)
            if (behaviour) layer.states[s].behaviours.push_back(behaviour->clone());
    for (const AnimatorTransition& t : authored.transitions) {
        Transition resolved;
        resolved.to = authored.state_index(t.to);
        resolved.to_self = t.can_transition_to_self;
        resolved.has_exit_time = t.has_exit_time;
        resolved.exit_time = t.exit_time;
        for (const AnimatorCondition& c : t.conditions)
            resolved.conditions.push_back(Condition{bound_->parameter_index(c.parameter), c.mode, c.threshold});
        // A transition into a state the layer lacks is never taken (the content check names it).
        if (resolved.to < 0) continue;
        if (t.from_any_state) {
            layer.any_state.push_back(std::move(resolved));
        } else if (const int from = authored.state_index(t.from); from >= 0) {
            // A transition whose source state is not in the layer is dropped too.
            layer.states[static_cast<std::size_t>(from)].transitions.push_back(std::move(resolved));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Parameters

void Animator::warn_once(int id, const std::string& text) {
    if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return;
    warned_.push_back(id);
    ConsoleSink::instance().write(LogSeverity::Warning, "Animator", text);
}

void Animator::record(AnimatorTraceEntry::Kind kind, std::string_view name) {
    if (!trace_enabled_) return;
    const Engine* e = engine();
    trace_.push_back(AnimatorTraceEntry{e ? e->time().frame_count : 0, kind, std::string(name)});
}

// Returns a pointer into values_ that holds only until the next rebind, so callers use it at once.
// The first parameter with the id decides; a wrong type ends the search.
Animator::Value* Animator::find(int id, AnimatorParameterType type, std::string_view name) {
    const AnimatorController* root = bound_root();
    for (std::size_t i = 0; i < values_.size(); ++i) {
        Value& v = values_[i];
        if (v.id != id) continue;
        // The exception goes one way: set_bool and get_bool also work on a Trigger, but
        // set_trigger on a Bool is refused.
        const bool ok =
            v.type == type || (type == AnimatorParameterType::Bool && v.type == AnimatorParameterType::Trigger);
        if (ok) return &v;
        // Checked before the message is built, so a wrong access repeated every frame does not
        // keep assembling strings.
        if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return nullptr;
        warn_once(id, "Parameter '" + root->parameters[i].name + "' of animator '" + owner().name() + "' is a " +
                          std::string(enum_name(v.type)) + ", not a " + std::string(enum_name(type)) + ".");
        return nullptr;
    }
    if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return nullptr;
    // Calls by id pass no name, so the warning can only show the hash.
    const std::string label = name.empty() ? "with hash " + std::to_string(id) : "'" + std::string(name) + "'";
    warn_once(id, "Animator '" + owner().name() + "' has no parameter " + label + ".");
    return nullptr;
}

void Animator::set_float(int id, float value) {
    if (Value* v = find(id, AnimatorParameterType::Float, {})) v->f = value;
}
void Animator::set_int(int id, int value) {
    if (Value* v = find(id, AnimatorParameterType::Int, {})) v->i = value;
}
void Animator::set_bool(int id, bool value) {
    if (Value* v = find(id, AnimatorParameterType::Bool, {})) v->b = value;
}
void Animator::set_trigger(int id) {
    if (Value* v = find(id, AnimatorParameterType::Trigger, {})) {
        v->b = true;
        // Only the id is known here, so the name comes from the parameter at the same position in
        // the controller.
        if (trace_enabled_) record(AnimatorTraceEntry::Kind::Trigger, bound_->parameters[v - values_.data()].name);
    }
}
void Animator::reset_trigger(int id) {
    if (Value* v = find(id, AnimatorParameterType::Trigger, {})) v->b = false;
}
// Gives 0 for an unknown parameter or one of another type, after the warning from find.
float Animator::get_float(int id) {
    const Value* v = find(id, AnimatorParameterType::Float, {});
    return v ? v->f : 0.0f;
}
int Animator::get_int(int id) {
    const Value* v = find(id, AnimatorParameterType::Int, {});
    return v ? v->i : 0;
}
bool Animator::get_bool(int id) {
    const Value* v = find(id, AnimatorParameterType::Bool, {});
    return v && v->b;
}

// Hashes the name on every call, unlike the overload that takes an id.
void Animator::set_float(std::string_view name, float value) {
    if (Value* v = find(animator_id(name), AnimatorParameterType::Float, name)) v->f = value;
}
void Animator::set_int(std::string_view name, int value) {
    if (Value* v = find(animator_id(name), AnimatorParameterType::Int, name)) v->i = value;
}
void Animator::set_bool(std::string_view name, bool value) {
    if (Value* v = find(animator_id(name), AnimatorParameterType::Bool, name)) v->b = value;
}
void Animator::set_trigger(std::string_view name) {
    if (Value* v = find(animator_id(name), AnimatorParameterType::Trigger, name)) {
        v->b = true;
        record(AnimatorTraceEntry::Kind::Trigger, name);
    }
}
void Animator::reset_trigger(std::string_view name) {
    if (Value* v = find(animator_id(name), AnimatorParameterType::Trigger, name)) v->b = false;
}

// Shows the authored parameters with their defaults, not the values set on this animator. The span
// points into the controller and is empty without one.
std::span<const AnimatorParameter> Animator::parameters() {
    const AnimatorController* root = bound_root();
    if (!root) return {};
    return root->parameters;
}

// ---------------------------------------------------------------------------------------------
// Layers and states

int Animator::layer_count() {
    // Called for its effect: it binds a new or changed controller so that layers_ is up to date.
    bound_root();
    return static_cast<int>(layers_.size());
}

int Animator::layer_index(std::string_view name) {
    const AnimatorController* root = bound_root();
    if (!root) return -1;
    for (std::size_t i = 0; i < root->layers.size(); ++i)
        if (root->layers[i].name == name) return static_cast<int>(i);
    return -1;
}

// The view points into the controller's own string; a bad index or a missing controller gives an
// empty one.
std::string_view Animator::layer_name(int layer) {
    const AnimatorController* root = bound_root();
    if (!root || layer < 0 || layer >= static_cast<int>(root->layers.size())) return {};
    return root->layers[static_cast<std::size_t>(layer)].name;
}

float Animator::layer_weight(int layer) {
    bound_root();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

void Animator::set_layer_weight(int layer, float weight) {
    bound_root();
    if (layer < 0 || layer >= static_cast<int>(layers_.size())) return;
    // Stored as given, without clamping; an index outside the layers was ignored above.
    layers_[static_cast<std::size_t>(layer)].weight = weight;
}

// Needs a bound controller. The clip is asked of the controller rather than taken from the state,
// so a controller that substitutes clips has its say.
std::shared_ptr<AnimationClip> Animator::clip_of(std::size_t layer, int state) const {
    const AnimatorLayer& authored = bound_->layers[layer];
    if (state < 0 || state >= static_cast<int>(authored.states.size())) return nullptr;
    return bound_controller_->effective_clip(authored.states[static_cast<std::size_t>(state)].clip);
}

// Raw-pointer counterpart of clip_of for a quick look; it does not keep the clip alive.
const AnimationClip* Animator::peek_clip(std::size_t layer, int state) const noexcept {
    const AnimatorLayer& authored = bound_->layers[layer];
    if (state < 0 || state >= static_cast<int>(authored.states.size())) return nullptr;
    return bound_controller_->effective_clip_of(authored.states[static_cast<std::size_t>(state)].clip.get());
}

AnimatorStateInfo Animator::state_info(std::size_t layer, const AnimationClip* clip) const {
    AnimatorStateInfo info;
    const Layer& l = layers_[layer];
    const AnimatorLayer& authored = bound_->layers[layer];
    // A layer without a valid current state gives the default info.
    if (l.state < 0 || l.state >= static_cast<int>(authored.states.size())) return info;
    const AnimatorState& state = authored.states[static_cast<std::size_t>(l.state)];
    info.name_hash = animator_id(state.name);
    info.speed = state.speed;
    if (clip) {
        info.length = clip->length;
        info.loop = clip->loop;
    }
    info.normalized_time = normalized_time(l.time, clip);
    return info;
}

// At length 2 and time 5 a looping clip gives 2.5, where the whole part counts finished loops,
// while one that does not loop stops at 1. No clip, or a length that is zero, negative or NaN,
// gives 0 instead of a division.
float Animator::normalized_time(float time, const AnimationClip* clip) {
    const float length = clip ? clip->length : 0.0f;
    if (!(length > 0.0f)) return 0.0f;
    const float normalized = time / length;
    return clip->loop ? normalized : std::min(normalized, 1.0f);
}

AnimatorStateInfo Animator::current_state(int layer) {
    const AnimatorController* root = bound_root();
    if (!root || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const auto index = static_cast<std::size_t>(layer);
    return state_info(index, peek_clip(index, layers_[index].state));
}

// Reads controller_ directly, as a const method cannot rebind; a controller not bound yet already
// shows its clips.
std::vector<std::shared_ptr<AnimationClip>> Animator::clips() const {
    return controller_ ? controller_->animation_clips() : std::vector<std::shared_ptr<AnimationClip>>{};
}

// A negative layer searches all layers and takes the first that has the state. Returns false after
// a one-time warning if none has it or no controller is bound.
bool Animator::play(std::string_view state, int layer, float normalized_time) {
    const AnimatorController* root = bound_root();
    if (root) {
        const std::size_t first = layer < 0 ? 0 : static_cast<std::size_t>(layer);
        // A layer past the end leaves an empty range, so the call falls through to the warning.
        const std::size_t last = layer < 0 ? layers_.size() : std::min(layers_.size(), first + 1);
        for (std::size_t i = first; i < last; ++i) {
            const int index = root->layers[i].state_index(state);
            if (index < 0) continue;
            const AnimationClip* clip = peek_clip(i, index);
            // The start is given as a share of the clip: 0.5 of a clip 4 seconds long starts at 2
            // seconds. Without a clip it starts at 0.
            switch_state(i, index, clip ? normalized_time * clip->length : 0.0f);
            return true;
        }
    }
    // The prefix keeps a missing state apart from a parameter of the same name, as both are noted
    // in warned_.
    warn_once(animator_id(std::string("play:") + std::string(state)),
              "Animator '" + owner().name() + "' has no state '" + std::string(state) + "'" +
                  (layer < 0 ? std::string() : " in layer " + std::to_string(layer)) + " to play.");
    return false;
}

// Checks the authored behaviours, not the clones, so it works without binding. Curves are checked
// even if there is no controller.
std::vector<std::string> Animator::content_problems() const {
    std::vector<std::string> out;
    check_curves(out);
    const AnimatorController* root = controller_ ? controller_->root() : nullptr;
    if (!root) return out;
    for (const AnimatorLayer& layer : root->layers)
        for (const AnimatorState& state : layer.states)
            for (const auto& behaviour : state.behaviours.items)
                if (behaviour) behaviour->check_animator(*this, out);
    return out;
}

// Only the controller and the speed are registered; parameter values and layers are rebuilt by
// rebind.
void Animator::reflect(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller_).field("speed", &Animator::speed_);
}

}  // namespace plat
