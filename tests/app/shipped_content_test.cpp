#include <gtest/gtest.h>

#include <set>

#include "bootstrap/shipped_gamedata_citadel_service.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/configs/currency_config.hpp"
#include "meta/model/configs/dasher_ladder_reward_config.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/gamedata/collection.hpp"
#include "platform/testing/engine_harness.hpp"
#include "shipped_content_options.hpp"

namespace zarn::tubeway2 {
namespace {

using common::DataTag;
using common::DataTags;

// The meta screens show a portrait for every reward the shipped ladders and boxes can pay and
// a look for every base currency; a gap would only surface when a player claims it.
TEST(ShippedContent, EveryPayableRewardHasItsArt) {
    plat::testing::EngineHarness harness(ShippedContentOptions());

    auto rewards = harness.catalog().load<DasherLadderRewardConfig>(plat::AssetKey("5231a8bee75647bda469ba026286e379"));
    auto currencies = harness.catalog().load<CurrencyConfig>(plat::AssetKey("e5e0ec1d5a2241deb5511e5f1eb453aa"));
    ASSERT_TRUE(harness.complete(rewards));
    ASSERT_TRUE(harness.complete(currencies));
    ASSERT_NE(rewards.result(), nullptr) << rewards.error();
    ASSERT_NE(currencies.result(), nullptr) << currencies.error();

    const ShippedGamedataCitadelService shipped{plat::PackageFiles(ZARN_SOURCE_DIR "/content/package")};
    const Gamedata::Collection collection = Gamedata::Collection::FromGamedataObjects(shipped.Load().Objects);
    std::set<std::int32_t> payable;
    for (const auto& ladder : collection.Ladders.DasherLadders)
        for (const auto& step : ladder.DasherLadderSteps) payable.insert(step.Reward.RewardType);
    for (const auto& reward : collection.MysteryBox.Rewards) {
        if (reward.RewardType != DataTags::Currencies::DasherToken) {
            payable.insert(reward.RewardType);
            continue;
        }
        // A box's plain tokens go to one of the dashers.
        for (const auto& dasher : collection.Dashers.Dashers)
            payable.insert(Utility::Currencies::GetDasherTokenCurrencyOrDefault(dasher.DataTag));
    }
    for (std::int32_t reward : payable) {
        EXPECT_NO_THROW((void)rewards.result()->GetRewardConfig(reward)) << DataTag(reward).ToString();
        const DataTag base = Utility::Currencies::GetBaseCurrencyOrDefault(reward);
        EXPECT_EQ(currencies.result()->GetCurrencyConfig(base).DataTag, base) << DataTag(reward).ToString();
    }
}

}  // namespace
}  // namespace zarn::tubeway2
