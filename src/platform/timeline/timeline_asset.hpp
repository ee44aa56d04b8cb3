#pragma once

#include <memory>
#include <vector>

#include "platform/engine/asset.hpp"
#include "platform/timeline/track_asset.hpp"

namespace plat {

// An authored sequence: its length in seconds, its root tracks, and the markers of its own
// marker track, which notify the receivers on the director's object.
class TimelineAsset final : public Asset {
public:
    double duration = 0.0;
    std::vector<std::unique_ptr<TrackAsset>> tracks;
    std::vector<std::unique_ptr<Marker>> markers;

    static void reflect(TypeBuilder<TimelineAsset>& t);
};

}  // namespace plat
