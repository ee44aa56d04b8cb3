#pragma once

#include <string_view>

namespace plat {

// The qualified C++ name of T, read at compile time from the compiler's function signature
// (no RTTI), e.g. "zarn::tubeway2::Position".
template <class T>
constexpr std::string_view type_name() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr auto start = signature.find(marker) + marker.size();
    constexpr auto end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

}  // namespace plat
