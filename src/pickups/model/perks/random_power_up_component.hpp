#pragma once

#include <memory>

#include "core/tags/data_tag.hpp"
#include "level/model/weighted/i_weighted_random.hpp"
#include "level/model/weighted/weighted_looped_list.hpp"

namespace zarn::tubeway2 {

// The random power-up perk: a free power-up, drawn by weight, every PowerUpPerDistance units.
struct RandomPowerUpComponent {
    // One power-up of the draw and its relative weight.
    class PowerUp final : public IWeightedRandom<common::DataTag> {
    public:
        PowerUp(float weight, common::DataTag powerUp) : _weight(weight), _powerUp(powerUp) {}
        float Weight() const override { return _weight; }
        common::DataTag Data() const override { return _powerUp; }

    private:
        float _weight;
        common::DataTag _powerUp;
    };

    float PowerUpPerDistance = 0.0f;
    float DistanceRan = 0.0f;  // since the last grant
    // With its own randomizer; none until an upgrade applied, and then nothing is granted.
    std::shared_ptr<WeightedLoopedList<common::DataTag>> PowerUps;
};

}  // namespace zarn::tubeway2
