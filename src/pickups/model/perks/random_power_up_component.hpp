#pragma once

#include <memory>

#include "core/tags/data_tag.hpp"
#include "level/model/weighted/weighted_entry.hpp"
#include "level/model/weighted/weighted_looped_list.hpp"

namespace zarn::tubeway2 {

// The random power-up perk: a free power-up, drawn by weight, every PowerUpPerDistance units.
struct RandomPowerUpComponent {
    // One power-up of the draw and its relative weight.
    using PowerUp = WeightedEntry<common::DataTag>;

    float PowerUpPerDistance = 0.0f;
    float DistanceRan = 0.0f;  // since the last grant
    // With its own randomizer; none until an upgrade applied, and then nothing is granted.
    std::shared_ptr<WeightedLoopedList<common::DataTag>> PowerUps;
};

}  // namespace zarn::tubeway2
