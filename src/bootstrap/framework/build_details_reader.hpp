#pragma once

#include "core/build/build_details.hpp"
#include "core/log/log.hpp"
#include "platform/package/package_files.hpp"

// Reads how the running application was built from "details.json" of the shipped folder
// "build". Never fails: without the file it gives the fallback quietly, and an unreadable file
// gives the fallback with two warnings (the failure's type name, then its message).
namespace zarn::tubeway2::BuildDetailsReader {

// With BuildDetails::Default() as the fallback.
common::BuildDetails Read(const common::Log& log);
// From the application package's "build" folder; the fallback when the engine has no package.
common::BuildDetails Read(const common::Log& log, const common::BuildDetails& fallback);
common::BuildDetails Read(const common::Log& log, const plat::PackageFiles& reader,
                          const common::BuildDetails& fallback);

}  // namespace zarn::tubeway2::BuildDetailsReader
