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

// Sets the tagged int to the source s (the int of _readTag when that tag's id is not 0, else
// _value), or adds s to it, wrapping at the int limits.
class IntEffect : public Effect {
public:
    enum class Operation : std::int32_t { Set = 0, Add = 1 };

    DataTag_Old _tag;
    DataTag_Old _readTag;
    Operation _operation = Operation::Set;
    std::int32_t _value = 0;

    void Apply(DataContainer& data, float deltaTime) const override;

    static void reflect(plat::TypeBuilder<IntEffect>& t);
};

inline constexpr plat::EnumEntry<IntEffect::Operation> kIntEffectOperationEntries[] = {
    {IntEffect::Operation::Set, "Set"}, {IntEffect::Operation::Add, "Add"}};
constexpr std::span<const plat::EnumEntry<IntEffect::Operation>> enum_entries(IntEffect::Operation) {
    return kIntEffectOperationEntries;
}

}  // namespace zarn::gamecore
