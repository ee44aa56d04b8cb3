#include "platform/anim/register_types.hpp"

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/anim/legacy_animation.hpp"
#include "platform/anim/state_behaviour.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

namespace {

void check_controller(const Object& instance, std::vector<std::string>& problems, std::vector<std::string>&) {
    if (const auto* controller = dynamic_cast<const AnimatorController*>(&instance))
        for (std::string& p : controller->problems()) problems.push_back(std::move(p));
}

void check_animator(const Object& instance, std::vector<std::string>& problems, std::vector<std::string>&) {
    if (const auto* animator = dynamic_cast<const Animator*>(&instance))
        for (std::string& p : animator->content_problems()) problems.push_back(std::move(p));
}

}  // namespace

void register_anim_types(TypeRegistry& registry) {
    registry.enumeration<AnimatorParameterType>("AnimatorParameterType");
    registry.enumeration<AnimatorConditionMode>("AnimatorConditionMode");
    registry.record<AnimatorParameter>("AnimatorParameter");
    registry.record<AnimatorCondition>("AnimatorCondition");
    registry.record<AnimatorTransition>("AnimatorTransition");
    registry.record<StateBehaviour>("StateBehaviour");
    registry.record<AnimatorState>("AnimatorState");
    registry.record<AnimatorLayer>("AnimatorLayer");
    registry.record<AnimationClipPair>("AnimationClipPair");
    registry.record<AnimationEvent>("AnimationEvent");
    registry.record<AnimationCurveBinding>("AnimationCurveBinding");
    registry.asset<AnimationClip>("AnimationClip");
    registry.asset<RuntimeAnimatorController>("RuntimeAnimatorController");
    registry.asset<AnimatorController, RuntimeAnimatorController>("AnimatorController").content_rule =
        &check_controller;
    registry.asset<AnimatorOverrideController, RuntimeAnimatorController>("AnimatorOverrideController");
    registry.component<Animator>("Animator").content_rule = &check_animator;
    registry.component<LegacyAnimation>("Animation");
}

}  // namespace plat
