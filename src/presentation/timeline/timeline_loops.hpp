#pragma once

#include <vector>

#include "core/log/log.hpp"
#include "presentation/model/timeline/timeline_loop.hpp"

namespace plat {
class TimelineAsset;
}

namespace zarn::tubeway2 {

// The loop table of a timeline, from its marker track in the track's order: a start marker
// appends a loop, an end marker closes the first loop with its id. An end marker with no start
// before it is ignored with a warning.
std::vector<TimelineLoop> BuildLoops(const plat::TimelineAsset* timeline, const common::Log& log);

}  // namespace zarn::tubeway2
