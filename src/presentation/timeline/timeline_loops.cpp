/*
 * Turns a timeline's markers into a loop table in one pass, pairing starts and ends by LoopId.
 * TimelineSystem keeps the table and uses its times to jump the director.
 */
#include "presentation/timeline/timeline_loops.hpp"

#include "platform/timeline/timeline_asset.hpp"
#include "presentation/timeline/tubeway_timeline_loop_end_marker.hpp"
#include "presentation/timeline/tubeway_timeline_loop_start_marker.hpp"

namespace zarn::tubeway2 {

std::vector<TimelineLoop> BuildLoops(const plat::TimelineAsset* timeline, const common::Log& log) {
    std::vector<TimelineLoop> loops;
    if (!timeline) return loops;
    for (const auto& marker : timeline->markers) {
        if (const auto* start = dynamic_cast<const TubewayTimelineLoopStartMarker*>(marker.get())) {
            // EndTime stays 0.0 until an end marker with this id fills it: a start at 2 s and an
            // end at 4 s give a loop from 2 to 4. A null timeline gives an empty table.
            loops.push_back(TimelineLoop{start->LoopId, start->time, 0.0});
        } else if (const auto* end = dynamic_cast<const TubewayTimelineLoopEndMarker*>(marker.get())) {
            bool closed = false;
            for (TimelineLoop& loop : loops)
                if (loop.Id == end->LoopId) {
                    loop.EndTime = end->time;
                    closed = true;
                    break;
                }
            if (!closed)
                log.WarningFormat("The timeline '{0}' ends the loop {1} at {2} s without a start before it; ignored",
                                  timeline->name(), end->LoopId.ToString(), end->time);
        }
    }
    return loops;
}

}  // namespace zarn::tubeway2
