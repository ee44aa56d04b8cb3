#pragma once

#include <concepts>
#include <string>

namespace zarn::http {

// Turns a value into the text of a request body; the JSON helpers take any such adapter.
template <class S, class T>
concept IHttpRequesterSerializer = requires(const S& serializer, const T& value) {
    { serializer.template Serialize<T>(value) } -> std::convertible_to<std::string>;
};

}  // namespace zarn::http
