/*
 * Applies an operator picked at run time to two ints or two floats, through one shared template.
 */
#include "core/utils/comparison_utilities.hpp"

namespace zarn::tubeway2::ComparsionUtilities {

namespace {

// Both overloads come here, so a new operator needs one case only. With a NaN operand NotEqual
// gives true and the other operators false.
template <class T>
bool CompareAny(T a, T b, Operation operation) {
    switch (operation) {
        case Operation::Equal: return a == b;
        case Operation::More: return a > b;
        case Operation::Less: return a < b;
        case Operation::MoreOrEqual: return a >= b;
        case Operation::LessOrEqual: return a <= b;
        case Operation::NotEqual: return a != b;
    }
    return false;
}

}  // namespace

bool Compare(std::int32_t a, std::int32_t b, Operation operation) { return CompareAny(a, b, operation); }
bool Compare(float a, float b, Operation operation) { return CompareAny(a, b, operation); }

}  // namespace zarn::tubeway2::ComparsionUtilities
