#pragma once

#include <memory>

#include "meta/storage/i_file_system.hpp"

namespace zarn::tubeway2 {

// The device's own file system; one instance serves every storage.
std::shared_ptr<IFileSystem> DiskFileSystem();

}  // namespace zarn::tubeway2
