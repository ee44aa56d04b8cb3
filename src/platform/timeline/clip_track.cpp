/*
 * Computes how strongly a clip counts at a given moment and names the clip fields for the type
 * registry.
 */
#include "platform/timeline/clip_track.hpp"

#include <algorithm>

#include "platform/engine/type_registry.hpp"

namespace plat {

float TimelineClip::weight_at(double local) const {
    // Both ends belong to the clip: at local == duration the weight is 1 without an ease-out and 0
    // with one.
    if (local < 0.0 || local > duration) return 0.0f;
    double weight = 1.0;
    if (ease_in_duration > 0.0 && local < ease_in_duration) weight = local / ease_in_duration;
    const double left = duration - local;
    // Where the eases overlap the smaller weight wins: duration 2, ease-in 2, ease-out 1 at local
    // 1.5 gives min(0.75, 0.5) = 0.5.
    if (ease_out_duration > 0.0 && left < ease_out_duration) weight = std::min(weight, left / ease_out_duration);
    return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

void TimelineClip::reflect(TypeBuilder<TimelineClip>& t) {
    t.field("start", &TimelineClip::start)
        .field("duration", &TimelineClip::duration)
        .field("easeInDuration", &TimelineClip::ease_in_duration)
        .field("easeOutDuration", &TimelineClip::ease_out_duration)
        .field("asset", &TimelineClip::asset);
}

void ClipTrack::reflect(TypeBuilder<ClipTrack>& t) { t.field("clips", &ClipTrack::clips); }

}  // namespace plat
