#pragma once

namespace zarn::tubeway2 {

// Marks run entities that the clean-up after a run removes.
struct CleanupComponent {};

}  // namespace zarn::tubeway2
