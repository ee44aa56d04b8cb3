/*
 * Finds the reward entry for a currency by scanning the list and throws when nothing matches, as
 * there is no fallback entry.
 */
#include "meta/model/configs/dasher_ladder_reward_config.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void DasherLadderRewardConfig::Reward::reflect(plat::TypeBuilder<Reward>& t) {
    t.field("currencyDataTag", &Reward::currencyDataTag)
        .field("characterDataTag", &Reward::characterDataTag)
        .field("Icon", &Reward::Icon);
}

void DasherLadderRewardConfig::reflect(plat::TypeBuilder<DasherLadderRewardConfig>& t) {
    t.field("RewardConfigs", &DasherLadderRewardConfig::RewardConfigs);
}

const DasherLadderRewardConfig::Reward& DasherLadderRewardConfig::GetRewardConfig(common::DataTag reward) const {
    for (const Reward& entry : RewardConfigs) {
        // Compares the computed tag, not a stored field: an entry with a dasher matches only that
        // dasher's composite currency, never the plain currencyDataTag.
        if (entry.DataTag() == reward) return entry;
    }
    throw plat::ArgumentException(reward.ToString() + " has no corresponding RewardConfig.");
}

}  // namespace zarn::tubeway2
