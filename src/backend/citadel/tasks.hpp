#pragma once

#include <vector>

#include "platform/async/task.hpp"

namespace zarn::citadel::Tasks {

// The first of the tasks to end faulted, or an ended task once all have ended without a fault (a
// canceled one counts as without). Needs no runtime.
plat::async::Task<plat::async::Task<>> WhenAnyFault(std::vector<plat::async::Task<>> tasks);

}  // namespace zarn::citadel::Tasks
