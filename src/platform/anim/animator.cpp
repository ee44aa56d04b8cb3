#include "platform/anim/animator.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animation_module.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/base/console.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

bool AnimatorStateInfo::is_name(std::string_view name) const {
    return name_hash != 0 && animator_id(name) == name_hash;
}

Animator::~Animator() {
    if (module_) module_->remove(*this);
}

void Animator::on_enable() {
    if (Engine* e = engine()) {
        module_ = &AnimationModule::of(*e);
        module_->add(*this);
    }
}

void Animator::on_disable() {
    if (module_) module_->remove(*this);
    module_ = nullptr;
}

void Animator::set_controller(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    rebind();
}

void Animator::set_speed(float speed) {
    if (!std::isfinite(speed)) throw ArgumentOutOfRangeException("speed", "An animator's speed must be finite.");
    speed_ = speed;
}

// ---------------------------------------------------------------------------------------------
// Binding

const AnimatorController* Animator::bound_root() {
    const AnimatorController* root = controller_ ? controller_->root() : nullptr;
    if (!bound_once_ || root != bound_) rebind();
    return bound_;
}

void Animator::rebind() {
    bound_ = controller_ ? controller_->root() : nullptr;
    bound_once_ = true;
    values_.clear();
    layers_.clear();
    if (!bound_) return;
    for (const AnimatorParameter& p : bound_->parameters) {
        Value v;
        v.id = animator_id(p.name);
        v.type = p.type;
        v.f = p.default_float;
        v.i = p.default_int;
        v.b = p.type == AnimatorParameterType::Bool && p.default_bool;
        values_.push_back(v);
    }
    for (std::size_t i = 0; i < bound_->layers.size(); ++i) {
        const AnimatorLayer& l = bound_->layers[i];
        layers_.push_back(Layer{i == 0 ? 1.0f : l.default_weight, l.default_state_index(), 0.0f});
    }
}

// ---------------------------------------------------------------------------------------------
// Parameters

void Animator::warn_once(int id, const std::string& text) {
    if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return;
    warned_.push_back(id);
    ConsoleSink::instance().write(LogSeverity::Warning, "Animator", text);
}

Animator::Value* Animator::find(int id, AnimatorParameterType type, std::string_view name) {
    const AnimatorController* root = bound_root();
    for (std::size_t i = 0; i < values_.size(); ++i) {
        Value& v = values_[i];
        if (v.id != id) continue;
        const bool ok =
            v.type == type || (type == AnimatorParameterType::Bool && v.type == AnimatorParameterType::Trigger);
        if (ok) return &v;
        if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return nullptr;
        warn_once(id, "Parameter '" + root->parameters[i].name + "' of animator '" + owner().name() + "' is a " +
                          std::string(enum_name(v.type)) + ", not a " + std::string(enum_name(type)) + ".");
        return nullptr;
    }
    if (std::find(warned_.begin(), warned_.end(), id) != warned_.end()) return nullptr;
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
    if (Value* v = find(id, AnimatorParameterType::Trigger, {})) v->b = true;
}
void Animator::reset_trigger(int id) {
    if (Value* v = find(id, AnimatorParameterType::Trigger, {})) v->b = false;
}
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
    if (Value* v = find(animator_id(name), AnimatorParameterType::Trigger, name)) v->b = true;
}
void Animator::reset_trigger(std::string_view name) {
    if (Value* v = find(animator_id(name), AnimatorParameterType::Trigger, name)) v->b = false;
}

std::span<const AnimatorParameter> Animator::parameters() {
    const AnimatorController* root = bound_root();
    if (!root) return {};
    return root->parameters;
}

// ---------------------------------------------------------------------------------------------
// Layers and states

int Animator::layer_count() {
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
    layers_[static_cast<std::size_t>(layer)].weight = weight;
}

AnimatorStateInfo Animator::current_state(int layer) {
    const AnimatorController* root = bound_root();
    AnimatorStateInfo info;
    if (!root || layer < 0 || layer >= static_cast<int>(layers_.size())) return info;
    const Layer& l = layers_[static_cast<std::size_t>(layer)];
    const AnimatorLayer& authored = root->layers[static_cast<std::size_t>(layer)];
    if (l.state < 0 || l.state >= static_cast<int>(authored.states.size())) return info;
    const AnimatorState& state = authored.states[static_cast<std::size_t>(l.state)];
    info.name_hash = animator_id(state.name);
    info.speed = state.speed;
    const std::shared_ptr<AnimationClip> clip = controller_->effective_clip(state.clip);
    if (clip) {
        info.length = clip->length;
        info.loop = clip->loop;
    }
    info.normalized_time = info.length > 0.0f ? l.time / info.length : 0.0f;
    if (!info.loop && info.length > 0.0f) info.normalized_time = std::min(info.normalized_time, 1.0f);
    return info;
}

std::vector<std::shared_ptr<AnimationClip>> Animator::clips() const {
    return controller_ ? controller_->animation_clips() : std::vector<std::shared_ptr<AnimationClip>>{};
}

void Animator::update(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f)
        throw ArgumentOutOfRangeException("dt", "An animator is advanced by a finite time >= 0.");
    const AnimatorController* root = bound_root();
    if (!root) return;
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        Layer& l = layers_[i];
        const AnimatorLayer& authored = root->layers[i];
        if (l.state < 0 || l.state >= static_cast<int>(authored.states.size())) continue;
        l.time += dt * speed_ * authored.states[static_cast<std::size_t>(l.state)].speed;
    }
}

void Animator::reflect(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller_).field("speed", &Animator::speed_);
}

}  // namespace plat
