/*
 * Combines a value with a modifier by an operation picked at run time: 10 and 0.5 give 0.5, 10.5
 * or 5.
 */
#include "core/utils/math_utils.hpp"

namespace zarn::tubeway2::MathUtils {

float ApplyModifier(float initial, float modifier, Operation operation) {
    switch (operation) {
        case Operation::Set: return modifier;
        case Operation::Add: return initial + modifier;
        case Operation::Multiply: return initial * modifier;
    }
    return initial;
}

}  // namespace zarn::tubeway2::MathUtils
