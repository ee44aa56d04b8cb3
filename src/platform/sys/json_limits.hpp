#pragma once

#include <cstddef>
#include <string>

namespace plat::sys {

// The deepest nesting of arrays and objects JSON may have, read or written. Reading refuses
// deeper text, so recursive walks over parsed values (dump, loaders, codecs) stay far from the
// end of the stack whatever a file holds.
inline constexpr std::size_t kMaxJsonDepth = 256;

// What a parse error says of text nested deeper.
inline std::string too_deep_reason() {
    return "arrays and objects nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
}

}  // namespace plat::sys
