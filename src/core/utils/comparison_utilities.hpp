#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

// Comparison operators of authored conditions.
enum class Operation : std::int32_t { Equal = 0, More = 1, Less = 2, MoreOrEqual = 3, LessOrEqual = 4, NotEqual = 5 };

inline constexpr plat::EnumEntry<Operation> kOperationEntries[] = {{Operation::Equal, "Equal"},
                                                                   {Operation::More, "More"},
                                                                   {Operation::Less, "Less"},
                                                                   {Operation::MoreOrEqual, "MoreOrEqual"},
                                                                   {Operation::LessOrEqual, "LessOrEqual"},
                                                                   {Operation::NotEqual, "NotEqual"}};
constexpr std::span<const plat::EnumEntry<Operation>> enum_entries(Operation) { return kOperationEntries; }

// Compares the live value a with the configured value b; an unknown operator is false.
// Floats compare exactly.
namespace ComparsionUtilities {
bool Compare(std::int32_t a, std::int32_t b, Operation operation);
bool Compare(float a, float b, Operation operation);
}  // namespace ComparsionUtilities

}  // namespace zarn::tubeway2
