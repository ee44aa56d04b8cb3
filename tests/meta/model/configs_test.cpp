#include <gtest/gtest.h>

#include "core/tags/data_tags.hpp"
#include "meta/model/configs/character_data_config.hpp"
#include "meta/model/configs/currency_config.hpp"
#include "meta/model/configs/dasher_ladder_reward_config.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

using common::DataTag;
using common::DataTags;

TEST(MetaConfigs, LadderRewardArtIsFoundByRewardCurrency) {
    DasherLadderRewardConfig config;
    const DataTag token = DataTags::Currencies::DasherToken;
    const DataTag rook = DataTags::Character::Dasher04;
    config.RewardConfigs = {
        {DataTags::Currencies::Coin, 0, nullptr}, {token, rook, nullptr}, {DataTags::Currencies::Coin, 0, nullptr}};
    EXPECT_EQ(&config.GetRewardConfig(DataTags::Currencies::Coin), &config.RewardConfigs[0]) << "the first of two";
    EXPECT_EQ(&config.GetRewardConfig(DataTag::Composite(token, rook)), &config.RewardConfigs[1]);
    try {
        (void)config.GetRewardConfig(DataTag(5));
        ADD_FAILURE() << "no error";
    } catch (const plat::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "DataTag(5) has no corresponding RewardConfig.");
    }
}

TEST(MetaConfigs, ACurrencyWithoutAnEntryGetsTheFallback) {
    CurrencyConfig config;
    config.References.push_back({DataTags::Currencies::Key, "currency.keys", {}, nullptr, nullptr});
    EXPECT_EQ(config.GetCurrencyConfig(DataTags::Currencies::Key).CurrencyLocalizationKey, "currency.keys");
    EXPECT_EQ(config.GetCurrencyConfig(77).CurrencyLocalizationKey, "");
}

TEST(MetaConfigs, ANewCharacterDataAssetHasTheDefaults) {
    const CharacterDataConfig config;
    EXPECT_EQ(config.Layer(), "Character");
    EXPECT_TRUE(config.AddCharacterContoller());
    EXPECT_TRUE(config.AddCharacterContollerCollider());
}

}  // namespace
}  // namespace zarn::tubeway2
