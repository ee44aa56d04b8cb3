#include "core/configs/stats_config.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void StatsConfig::reflect(plat::TypeBuilder<StatsConfig>& t) {
    t.field("ScoreRunMultiplier", &StatsConfig::ScoreRunMultiplier)
        .field("ScorePerCoin", &StatsConfig::ScorePerCoin)
        .field("ScorePerCoinSack", &StatsConfig::ScorePerCoinSack)
        .field("ScorePerBoardCharge", &StatsConfig::ScorePerBoardCharge)
        .field("ScorePerBuriedItem", &StatsConfig::ScorePerBuriedItem)
        .field("ScorePerMagnet", &StatsConfig::ScorePerMagnet)
        .field("ScorePerCoinDoubler", &StatsConfig::ScorePerCoinDoubler)
        .field("MultiplierOnBoard", &StatsConfig::MultiplierOnBoard);
}

}  // namespace zarn::tubeway2
