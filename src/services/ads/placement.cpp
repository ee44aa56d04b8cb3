/*
 * Joins the three fields into one line of text: a placement "Shop" that pays 50 "Coins" gives
 * "Shop : Coins : 50".
 */
#include "services/ads/placement.hpp"

#include <string>

namespace zarn::ads {

std::string Placement::ToString() const {
    return _placementName + " : " + _rewardName + " : " + std::to_string(_rewardAmount);
}

}  // namespace zarn::ads
