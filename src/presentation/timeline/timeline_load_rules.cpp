/*
 * Reports timeline assets whose times cannot work. An object that is no timeline passes without an
 * error; for a timeline the duration is checked first, because the marker checks measure against
 * it.
 */
#include "presentation/timeline/timeline_load_rules.hpp"

#include <cmath>
#include <memory>

#include "platform/base/format.hpp"
#include "platform/timeline/marker.hpp"
#include "platform/timeline/timeline_asset.hpp"

namespace zarn::tubeway2 {

namespace {

void CheckMarkers(const std::vector<std::unique_ptr<plat::Marker>>& markers, const std::string& track, double duration,
                  std::vector<std::string>& errors) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const plat::Marker* marker = markers[i].get();
        // Both ends count as inside: with a duration of 5 s a marker at 5.0 passes and one at 5.01
        // is reported. A NaN time fails both comparisons and is reported too.
        if (!marker || (marker->time >= 0.0 && marker->time <= duration)) continue;
        std::string what = plat::format("its marker {0} on {1}", i, track);
        if (const auto* emitter = dynamic_cast<const plat::SignalEmitter*>(marker); emitter && emitter->asset)
            what += " (the signal " + emitter->asset->name() + ")";
        errors.push_back(plat::format("{0} at {1} s is outside the timeline (0 to {2} s), so it would never fire", what,
                                      marker->time, duration));
    }
}

}  // namespace

void CheckTimelineTimes(const plat::Object& instance, std::vector<std::string>& errors) {
    const auto* timeline = dynamic_cast<const plat::TimelineAsset*>(&instance);
    if (!timeline) return;
    // Stops here because a NaN or negative duration would make each marker look out of range.
    if (!std::isfinite(timeline->duration) || timeline->duration < 0.0) {
        errors.push_back(plat::format("its duration of {0} s is not a length of time", timeline->duration));
        return;
    }
    CheckMarkers(timeline->markers, "its marker track", timeline->duration, errors);
    for (const auto& track : timeline->tracks)
        if (track) CheckMarkers(track->markers, "the track '" + track->name + "'", timeline->duration, errors);
}

}  // namespace zarn::tubeway2
