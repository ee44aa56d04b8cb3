/*
 * Registers configuration assets, records and one enumeration with the engine's type registry,
 * each under a string name. The strings need not follow the C++ nesting: CurrencyReference is
 * registered without its enclosing CurrencyConfig, while Reward carries DasherLadderRewardConfig
 * in front.
 */
#include "meta/model/register_types.hpp"

#include "meta/model/configs/character_data_config.hpp"
#include "meta/model/configs/character_meta_info.hpp"
#include "meta/model/configs/characters_data_config.hpp"
#include "meta/model/configs/currency_config.hpp"
#include "meta/model/configs/dasher_ladder_reward_config.hpp"
#include "meta/model/rewards/state_reward_element.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::meta_model {

void register_types(plat::TypeRegistry& registry) {
    // content_rule is given the address of the type's own CheckContent. The two character assets
    // set one; the other assets here keep what the registry gave them.
    registry.asset<CharacterDataConfig>("CharacterDataConfig").content_rule = &CharacterDataConfig::CheckContent;
    registry.record<CharacterMetaInfo>("CharacterMetaInfo");
    registry.asset<CharactersDataConfig>("CharactersDataConfig").content_rule = &CharactersDataConfig::CheckContent;
    registry.record<CurrencyConfig::CurrencyReference>("CurrencyReference");
    registry.asset<CurrencyConfig>("CurrencyConfig");
    registry.record<DasherLadderRewardConfig::Reward>("DasherLadderRewardConfig.Reward");
    registry.asset<DasherLadderRewardConfig>("DasherLadderRewardConfig");
    registry.enumeration<RewardState>("RewardState");
    registry.record<RewardCallbacks>("RewardCallbacks");
    registry.record<StateRewardElement>("StateRewardElement");
}

}  // namespace zarn::tubeway2::meta_model
