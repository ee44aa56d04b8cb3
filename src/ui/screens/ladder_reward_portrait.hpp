#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/assets/builtin_assets.hpp"

namespace zarn::tubeway2 {

class DasherLadderRewardConfig;

// The portrait of a ladder reward of that currency. Null when there is no configuration, and,
// with a warning naming the currency, when it has no entry for the reward: one gap in downloaded
// gamedata costs a picture, not the ladder.
plat::Sprite* LadderRewardPortrait(const DasherLadderRewardConfig* config, common::DataTag reward);

}  // namespace zarn::tubeway2
