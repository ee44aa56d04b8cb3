#pragma once

namespace zarn::tubeway2 {

// A new level scheduler is in place; the generated track is cleared and its counters reset.
struct LevelSchedulerChangedEvent {};

}  // namespace zarn::tubeway2
