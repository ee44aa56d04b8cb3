#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/base/enum_traits.hpp"

namespace plat {

template <class T>
class TypeBuilder;

// How a condition tests its parameter: If / IfNot a bool (If also a trigger); Greater / Less a
// float or an int; Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

inline constexpr EnumEntry<AnimatorConditionMode> kAnimatorConditionModeEntries[] = {
    {AnimatorConditionMode::If, "If"},           {AnimatorConditionMode::IfNot, "IfNot"},
    {AnimatorConditionMode::Greater, "Greater"}, {AnimatorConditionMode::Less, "Less"},
    {AnimatorConditionMode::Equals, "Equals"},   {AnimatorConditionMode::NotEqual, "NotEqual"},
};
constexpr std::span<const EnumEntry<AnimatorConditionMode>> enum_entries(AnimatorConditionMode) {
    return kAnimatorConditionModeEntries;
}

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;

    static void reflect(TypeBuilder<AnimatorCondition>& t);
};

// A way out of a state (or of any state) into another, taken when all its conditions hold and,
// with an exit time, once the state's normalized time has reached it. Taking it consumes the
// triggers its conditions test. The duration is kept as authored: a transition switches at once.
struct AnimatorTransition {
    std::string from;             // the state left; ignored for a transition from any state
    bool from_any_state = false;  // tested before the current state's own transitions
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool has_exit_time = false;
    float exit_time = 1.0f;               // normalized time of the state left
    float duration = 0.0f;                // seconds of cross-fade, not blended
    bool can_transition_to_self = false;  // for a transition from any state into the current one

    static void reflect(TypeBuilder<AnimatorTransition>& t);
};

}  // namespace plat
