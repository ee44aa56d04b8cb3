#pragma once

#include <concepts>
#include <string_view>

namespace zarn::http {

// Turns the text of a response body into a value; the JSON helpers take any such adapter.
template <class D, class T>
concept IHttpRequesterDeserializer = requires(const D& deserializer, std::string_view text) {
    { deserializer.template Deserialize<T>(text) } -> std::convertible_to<T>;
};

}  // namespace zarn::http
