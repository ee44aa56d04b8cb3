#pragma once

#include <cstdint>

#include "platform/base/bounds.hpp"
#include "platform/base/curve.hpp"

namespace plat {
class Template;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// A coin sack: touched, it bursts into Count coins that fly out and home in on the player.
struct CoinSackPickupComponent {
    std::int32_t Count = 0;
    std::int32_t CoinWorth = 0;               // per released coin, before its multiplier
    plat::Template* ExplosionCoin = nullptr;  // the flying coin; converts into an entity
    float ExplosionDistance = 0.0f;           // sack to burst point, world units
    float ExplosionDuration = 0.0f;           // base flight time and the curve's span, seconds
    float ExplosionVariance = 0.0f;           // stagger between coins and flight-time spread, seconds
    plat::AnimationCurve ExplosionCurve;      // 0: at the player, 1: at the burst point
    plat::Bounds Bounds;                      // relative to the sack; burst points stay inside
    float YTargetOffset = 0.0f;               // height above the player the coins home to

    static void reflect(plat::TypeBuilder<CoinSackPickupComponent>& t);
};

}  // namespace zarn::tubeway2
