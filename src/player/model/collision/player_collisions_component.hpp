#pragma once

#include <vector>

#include "player/model/collision/hit_data.hpp"

namespace zarn::tubeway2 {

// The hits of the player's last move, gathered for the collision analysis.
struct PlayerCollisionsComponent {
    std::vector<HitData> Hits;

    void Setup() { Hits.clear(); }
    void Cleanup() { Hits.clear(); }
};

}  // namespace zarn::tubeway2
