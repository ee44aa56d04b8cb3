/*
 * Supplies the comparison step for numeric conditions: an operation with fixed numbers, a table of
 * its names, and a constexpr Compare that applies it.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::gamecore {

// How a numeric condition compares the tagged value v with its reference r.
enum class ComparisonOperation : std::int32_t {
    Equal = 0,
    Less = 1,
    More = 2,
    LessOrEqual = 3,
    MoreOrEqual = 4,
    NotEqual = 5,
};
// A new enumerator needs a row here as well as a case in Compare.
inline constexpr plat::EnumEntry<ComparisonOperation> kComparisonOperationEntries[] = {
    {ComparisonOperation::Equal, "Equal"},
    {ComparisonOperation::Less, "Less"},
    {ComparisonOperation::More, "More"},
    {ComparisonOperation::LessOrEqual, "LessOrEqual"},
    {ComparisonOperation::MoreOrEqual, "MoreOrEqual"},
    {ComparisonOperation::NotEqual, "NotEqual"}};
// The argument's value is ignored; its type alone selects this overload.
constexpr std::span<const plat::EnumEntry<ComparisonOperation>> enum_entries(ComparisonOperation) {
    return kComparisonOperationEntries;
}

// False for a value outside the enumeration.
template <class T>
constexpr bool Compare(ComparisonOperation operation, T v, T r) {
    // The tagged value stands on the left: v = 3 with r = 5 satisfies Less, LessOrEqual and
    // NotEqual. A float NaN on either side satisfies NotEqual alone.
    switch (operation) {
        case ComparisonOperation::Equal: return v == r;
        case ComparisonOperation::Less: return v < r;
        case ComparisonOperation::More: return v > r;
        case ComparisonOperation::LessOrEqual: return v <= r;
        case ComparisonOperation::MoreOrEqual: return v >= r;
        case ComparisonOperation::NotEqual: return v != r;
    }
    return false;
}

}  // namespace zarn::gamecore
