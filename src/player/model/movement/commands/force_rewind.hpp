#pragma once

namespace zarn::tubeway2 {

// Starts the rewind to the last checkpoint.
struct ForceRewind {};

}  // namespace zarn::tubeway2
