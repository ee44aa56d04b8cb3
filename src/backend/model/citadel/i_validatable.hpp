#pragma once

#include <concepts>

namespace zarn::citadel {

// A record with a validity rule, which the parse-and-validate steps apply after parsing. A
// concept rather than a base class, so the records stay plain aggregates.
template <class T>
concept IValidatable = requires(const T& record) {
    { record.IsValid() } -> std::convertible_to<bool>;
};

}  // namespace zarn::citadel
