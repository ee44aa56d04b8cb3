#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2::MathUtils {

enum class Operation : std::int32_t { Set = 0, Add = 1, Multiply = 2 };

inline constexpr plat::EnumEntry<Operation> kOperationEntries[] = {
    {Operation::Set, "Set"}, {Operation::Add, "Add"}, {Operation::Multiply, "Multiply"}};
constexpr std::span<const plat::EnumEntry<Operation>> enum_entries(Operation) { return kOperationEntries; }

// Set gives the modifier, Add the sum, Multiply the product; an unknown operation leaves the
// initial value.
float ApplyModifier(float initial, float modifier, Operation operation);

}  // namespace zarn::tubeway2::MathUtils
