/*
 * Runs two sweeps over the shipped content, each on a harness engine of its own. The first
 * collects the reward types that the ladders and the mystery box can pay into one set and looks
 * each up in the reward and currency configs. The second loads each template and scene in the
 * catalog and walks its object tree for images. Content that does not load ends a test at once,
 * while missing art is reported item by item, so one run names the gaps together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/tags/data_tags.hpp"
#include "meta/model/configs/currency_config.hpp"
#include "meta/model/configs/dasher_ladder_reward_config.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/gamedata/collection.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/ui/image.hpp"
#include "shipped_content_options.hpp"
#include "support/shipped_citadel.hpp"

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

    auto load = zarn::testing::ShippedCitadel(ZARN_SOURCE_DIR "/content/package", harness.persistent_path())
                    ->LoadGamedataWithMetaInformation({});
    ASSERT_TRUE(harness.complete(load));
    // The load has to be complete before this line, which moves the result out of it; load is not
    // read again afterwards.
    const Gamedata::Collection collection = Gamedata::Collection::FromGamedataObjects(std::move(load).result().Objects);
    // Many steps pay the same type; the set makes each type looked up, and reported, once.
    std::set<std::int32_t> payable;
    for (const auto& ladder : collection.Ladders.DasherLadders)
        for (const auto& step : ladder.DasherLadderSteps) payable.insert(step.Reward.RewardType);
    for (const auto& reward : collection.MysteryBox.Rewards) {
        // The generic token enters the set only if a ladder step names it; with three dashers, one
        // such box reward adds at most three types.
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
        // Comparing the tag also catches a lookup that answers with another currency's entry.
        EXPECT_EQ(currencies.result()->GetCurrencyConfig(base).DataTag, base) << DataTag(reward).ToString();
    }
}

// The window labels each image with its sprite's name: an image drawn in a visible colour without
// one is a blank box a player cannot tell from the others.
TEST(ShippedContent, EveryImageDrawnInAVisibleColourNamesItsSprite) {
    plat::testing::EngineHarness harness(ShippedContentOptions());
    std::vector<std::string> blank;
    std::size_t images = 0;
    for (const plat::AssetInfo& info : harness.catalog().list()) {
        if (info.type != "Template" && info.type != "Scene") continue;
        // Loaded as the base type, since the catalog gives the type only as a string; the casts
        // below tell scene from template.
        auto load = harness.catalog().load<plat::Asset>(plat::AssetKey(info.guid));
        ASSERT_NE(load.wait_for_completion(), nullptr) << info.file << ": " << load.error();
        std::vector<const plat::SceneObject*> roots;
        if (const auto* scene = dynamic_cast<const plat::SceneAsset*>(load.result()))
            for (const auto& root : scene->roots()) roots.push_back(root.get());
        else if (const auto* prefab = dynamic_cast<const plat::Template*>(load.result()); prefab && prefab->root())
            roots.push_back(prefab->root());
        for (const plat::SceneObject* root : roots)
            for (const plat::Image* image : root->get_components_in_children<plat::Image>(true)) {
                // A disabled or fully transparent image is neither counted nor listed; an alpha of
                // 0.01 still counts as visible.
                if (!image->enabled() || image->color().a <= 0.0f) continue;
                ++images;
                if (image->sprite() && !image->sprite()->name().empty()) continue;
                std::string path = image->owner().name();
                // Built from the leaf upwards: Icon becomes Panel/Icon, then Screen/Panel/Icon.
                for (const plat::SceneObject* up = image->owner().parent(); up; up = up->parent())
                    path = up->name() + "/" + path;
                blank.push_back(info.file + ": " + path);
            }
        // Released only after the walk, because roots points into the asset; blank keeps strings
        // of its own.
        load.release();
    }
    // Without this floor, a sweep that found no images would pass with an empty list.
    EXPECT_GT(images, 20u) << "the shipped screens' images were not found";
    EXPECT_TRUE(blank.empty()) << "drawn as blank boxes:\n" << ::testing::PrintToString(blank);
}

}  // namespace
}  // namespace zarn::tubeway2
