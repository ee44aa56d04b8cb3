#pragma once

#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Score values per distance and per pickup.
class StatsConfig final : public plat::Asset {
public:
    float ScoreRunMultiplier = 0.0f;
    float ScorePerCoin = 0.0f;
    float ScorePerCoinSack = 0.0f;
    float ScorePerBoardCharge = 0.0f;
    float ScorePerBuriedItem = 0.0f;
    float ScorePerMagnet = 0.0f;
    float ScorePerCoinDoubler = 0.0f;
    float MultiplierOnBoard = 1.0f;

    static void reflect(plat::TypeBuilder<StatsConfig>& t);
};

}  // namespace zarn::tubeway2
