#pragma once

#include <optional>

#include "platform/package/package_files.hpp"

namespace zarn::tubeway2 {

// The files shipped inside the running application's package. Empty when there is no engine
// or the engine was given no package, so nothing is ever read from the working folder instead.
std::optional<plat::PackageFiles> ShippedFiles();

}  // namespace zarn::tubeway2
