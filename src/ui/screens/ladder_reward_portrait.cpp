/*
 * Looks up a ladder reward's icon and turns a failed lookup into a logged null, so callers must be
 * ready to draw no portrait.
 */
#include "ui/screens/ladder_reward_portrait.hpp"

#include "core/log/logs.hpp"
#include "meta/model/configs/dasher_ladder_reward_config.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

plat::Sprite* LadderRewardPortrait(const DasherLadderRewardConfig* config, common::DataTag reward) {
    if (!config) return nullptr;
    try {
        // An ArgumentException is handled below; an exception of another type still reaches the
        // caller.
        return config->GetRewardConfig(reward).Icon;
    } catch (const plat::ArgumentException& e) {
        common::Logs::Game().WarningFormat("The ladder reward {0} is shown without a portrait: {1}", reward,
                                           e.message());
        return nullptr;
    }
}

}  // namespace zarn::tubeway2
