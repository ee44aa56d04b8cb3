#pragma once

#include <string>

namespace zarn::tubeway2 {

// Throws plat::FileNotFoundException for `path` with the storage's own message (what()); callers
// tell a missing key from other failures by that type.
[[noreturn]] void ThrowFileNotFound(std::string message, std::string path);

}  // namespace zarn::tubeway2
