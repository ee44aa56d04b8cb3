#pragma once

#include <cstdint>
#include <span>

#include "level/legacy/behaviours/effect.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "platform/base/enum_traits.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {

// Changes the tagged float t by the source s: the float of _readTag when that tag's id is not
// 0, else _value. A target that is not a number is reset to 0 first ("Reset value"). Divide is
// s / _value and DivideInverse _value / s, whatever the target was (so Divide without a read
// tag sets 1). Another operation value leaves the target.
class FloatEffect : public Effect {
public:
    enum class Operation : std::int32_t {
        Set = 0,
        Add = 1,
        AddTimed = 2,
        Subtract = 3,
        SubtractTimed = 4,
        Divide = 5,
        DivideInverse = 6,
        AddMultipliedTimed = 7,
    };

    DataTag_Old _tag;
    DataTag_Old _readTag;
    Operation _operation = Operation::Set;
    float _value = 0.0f;

    void Apply(DataContainer& data, float deltaTime) const override;

    static void reflect(plat::TypeBuilder<FloatEffect>& t);
};

inline constexpr plat::EnumEntry<FloatEffect::Operation> kFloatEffectOperationEntries[] = {
    {FloatEffect::Operation::Set, "Set"},
    {FloatEffect::Operation::Add, "Add"},
    {FloatEffect::Operation::AddTimed, "AddTimed"},
    {FloatEffect::Operation::Subtract, "Subtract"},
    {FloatEffect::Operation::SubtractTimed, "SubtractTimed"},
    {FloatEffect::Operation::Divide, "Divide"},
    {FloatEffect::Operation::DivideInverse, "DivideInverse"},
    {FloatEffect::Operation::AddMultipliedTimed, "AddMultipliedTimed"}};
constexpr std::span<const plat::EnumEntry<FloatEffect::Operation>> enum_entries(FloatEffect::Operation) {
    return kFloatEffectOperationEntries;
}

}  // namespace zarn::gamecore
