#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_parameter.hpp"
#include "platform/engine/component.hpp"

namespace plat {

class AnimationClip;
class AnimationModule;
class AnimatorController;
class RuntimeAnimatorController;

// The state a layer plays.
struct AnimatorStateInfo {
    int name_hash = 0;             // animator_id of the state's name; 0 when the layer has no state
    float normalized_time = 0.0f;  // completed loops plus the fraction of the current one
    float length = 0.0f;           // of the state's clip, in seconds
    float speed = 1.0f;            // the state's
    bool loop = false;
    bool is_name(std::string_view name) const;
};

// Plays a controller: parameters by hashed name (animator_id), layer weights, and the state of
// each layer, whose time runs with the animator's speed and the state's while the animator is
// evaluated (every frame in the animation phase while active and enabled, or by update).
//
// Parameters and layers are those of the controller's root. Triggers stay set until reset.
// Unknown parameters, and writes of the wrong type, are ignored with one console warning per
// animator and parameter; reads of them give the type's zero. Layer indices outside the
// controller read weight 0 and ignore writes.
class Animator : public Component {
public:
    Animator() = default;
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

    // Playback speed, scaling every state's time; 1 by default.
    float speed() const noexcept { return speed_; }
    void set_speed(float speed);  // finite, else ArgumentOutOfRangeException

    // Advances every layer's state time by dt (seconds, finite and >= 0, else
    // ArgumentOutOfRangeException) times the speeds.
    void update(float dt);
    // Back to the state of a freshly bound controller: parameters at rest, layer weights at
    // their defaults (the first layer at 1), each layer in its default state at time 0. Picks
    // up a controller whose layers or parameters changed.
    void rebind();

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
    struct Layer {
        float weight = 0.0f;
        int state = -1;
        float time = 0.0f;  // seconds into the state's clip, scaled by the speeds
    };

    const AnimatorController* bound_root();
    Value* find(int id, AnimatorParameterType type, std::string_view name);
    void warn_once(int id, const std::string& text);

    std::shared_ptr<RuntimeAnimatorController> controller_;
    float speed_ = 1.0f;
    const AnimatorController* bound_ = nullptr;
    bool bound_once_ = false;
    std::vector<Value> values_;
    std::vector<Layer> layers_;
    std::vector<int> warned_;
    AnimationModule* module_ = nullptr;
};

}  // namespace plat
