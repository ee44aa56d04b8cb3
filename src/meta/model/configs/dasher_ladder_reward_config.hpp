#pragma once

#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/asset.hpp"
#include "platform/engine/reflection.hpp"

namespace zarn::tubeway2 {

// The portrait of each kind of reward the ladders and mystery boxes pay.
class DasherLadderRewardConfig : public plat::Asset {
public:
    struct Reward {
        common::DataTag currencyDataTag;
        common::DataTag characterDataTag;  // a dasher for token rewards, else 0
        plat::Sprite* Icon = nullptr;

        // The reward currency the entry describes: for a dasher's tokens, that dasher's token
        // currency.
        common::DataTag DataTag() const {
            return characterDataTag == 0 ? currencyDataTag
                                         : common::DataTag::Composite(currencyDataTag, characterDataTag);
        }

        static void reflect(plat::TypeBuilder<Reward>& t);
    };

    std::vector<Reward> RewardConfigs;

    // The first entry for the reward currency; ArgumentException when there is none.
    const Reward& GetRewardConfig(common::DataTag reward) const;

    static void reflect(plat::TypeBuilder<DasherLadderRewardConfig>& t);
};

}  // namespace zarn::tubeway2
