#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/type_registry.hpp"

namespace zarn::ads {

// A reward placement: where in the game a rewarded ad is offered and what it pays.
class Placement {
public:
    Placement() = default;
    Placement(std::string placementName, std::string rewardName, std::int32_t rewardAmount)
        : _placementName(std::move(placementName)), _rewardAmount(rewardAmount), _rewardName(std::move(rewardName)) {}

    const std::string& getPlacementName() const { return _placementName; }
    std::int32_t getRewardAmount() const { return _rewardAmount; }
    const std::string& getRewardName() const { return _rewardName; }
    // "name : reward : amount"
    std::string ToString() const;

    friend bool operator==(const Placement&, const Placement&) = default;

    static void reflect(plat::TypeBuilder<Placement>& t);

private:
    std::string _placementName;
    std::int32_t _rewardAmount = 0;
    std::string _rewardName;
};

}  // namespace zarn::ads
