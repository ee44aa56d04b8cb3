#pragma once

#include <span>
#include <string>

#include "platform/base/enum_traits.hpp"

namespace plat {

template <class T>
class TypeBuilder;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

inline constexpr EnumEntry<AnimatorParameterType> kAnimatorParameterTypeEntries[] = {
    {AnimatorParameterType::Float, "Float"},
    {AnimatorParameterType::Int, "Int"},
    {AnimatorParameterType::Bool, "Bool"},
    {AnimatorParameterType::Trigger, "Trigger"},
};
constexpr std::span<const EnumEntry<AnimatorParameterType>> enum_entries(AnimatorParameterType) {
    return kAnimatorParameterTypeEntries;
}

// A named input of an animator controller with its rest value (a trigger rests unset).
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float default_float = 0.0f;
    int default_int = 0;
    bool default_bool = false;

    static void reflect(TypeBuilder<AnimatorParameter>& t);
};

}  // namespace plat
