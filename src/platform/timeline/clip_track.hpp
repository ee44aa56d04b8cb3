#pragma once

#include <memory>
#include <vector>

#include "platform/timeline/playable_asset.hpp"
#include "platform/timeline/track_asset.hpp"

namespace plat {

// A clip of a clip track: its asset plays while the timeline is between start and
// start + duration. Its weight rises linearly over the ease-in and falls over the ease-out
// seconds, and is 0 outside the clip.
struct TimelineClip {
    double start = 0.0;
    double duration = 0.0;
    double ease_in_duration = 0.0;
    double ease_out_duration = 0.0;
    std::unique_ptr<PlayableAsset> asset;

    // The weight at local seconds into the clip.
    float weight_at(double local) const;

    static void reflect(TypeBuilder<TimelineClip>& t);
};

// A track of clips mixed by the track's mixer: the graph gives it one input per clip, each with
// its weight, local time, duration and playing state (playing while the director plays and the
// clip is under the play head), and what the track is bound to.
class ClipTrack : public TrackAsset {
public:
    std::vector<TimelineClip> clips;

    // The mixer when a graph is built; null mixes nothing.
    virtual std::unique_ptr<PlayableBehaviour> create_track_mixer(int /*input_count*/) const { return nullptr; }

    static void reflect(TypeBuilder<ClipTrack>& t);
};

}  // namespace plat
