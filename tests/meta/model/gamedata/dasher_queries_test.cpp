/*
 * Exercises the queries over dashers, their upgrade steps and their score ladders, alone and
 * together with a player profile. Small collections are built by hand, so that each fallback,
 * boundary and duplicate can be told apart by address or by cost. The wallet tests share a fixture
 * holding a fresh profile, and their steps build on each other: coins and tokens add up from one
 * Give to the next. The ladder test at the end ties a step's hash to whether its reward still
 * waits to be claimed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "core/tags/data_tags.hpp"
#include "meta/model/currencies.hpp"
#include "meta/model/gamedata/collection.hpp"
#include "meta/model/gamedata/dasher_collection_extension.hpp"
#include "meta/model/gamedata/dasher_collection_helper.hpp"
#include "meta/model/gamedata/dasher_upgrades.hpp"
#include "meta/model/gamedata/ladder_helpers.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/player_profile_helper.hpp"

namespace zarn::tubeway2::Gamedata {
namespace {

using common::DataTags;

Dasher MakeDasher(std::int32_t tag, std::vector<DasherUpgradeStep> steps = {}) {
    Dasher d;
    d.DataTag = tag;
    d.DasherUpgradeSteps = std::move(steps);
    return d;
}

DasherUpgradeStep Step(std::int32_t level, std::int32_t coins, std::int32_t tokens) {
    // The level also fills the fourth field, so each step stays recognisable by its level alone.
    return DasherUpgradeStep{level, coins, tokens, level};
}

TEST(DasherQueries, LookupsFallBackAsEachQuerySays) {
    const DasherCollection empty;
    // With no first dasher to fall back on, the result is a dasher tagged Dasher04, whatever tag
    // was asked for.
    EXPECT_EQ(DasherCollectionHelper::GetDasherOrDefault(empty, 5).DataTag, DataTags::Character::Dasher04._id);
    EXPECT_TRUE(DasherCollectionHelper::GetEmptyDasher().DasherUpgradeSteps.empty());

    DasherCollection two;
    two.Dashers = {MakeDasher(1), MakeDasher(2)};
    two.Dashers[1].Unlocked = true;
    // Comparing addresses shows that the query returns a reference into the collection and not a
    // copy, so the collection has to outlive the result.
    EXPECT_EQ(&DasherCollectionHelper::GetDasherOrDefault(two, 99), &two.Dashers[0]) << "unknown: the first dasher";
    EXPECT_EQ(&DasherCollectionHelper::GetDasherOrDefault(two, 2), &two.Dashers[1]);
    // Of two dashers with the same tag the first one wins.
    DasherCollection twins;
    twins.Dashers = {MakeDasher(3), MakeDasher(3)};
    EXPECT_EQ(&DasherCollectionHelper::GetDasherOrDefault(twins, 3), &twins.Dashers[0]);

    EXPECT_TRUE(DasherCollectionHelper::HasDasherData(two, 1));
    EXPECT_FALSE(DasherCollectionHelper::HasDasherData(two, 99));
    EXPECT_TRUE(DasherCollectionHelper::IsDasherUnlocked(two, 2));
    EXPECT_FALSE(DasherCollectionHelper::IsDasherUnlocked(two, 1));
    EXPECT_FALSE(DasherCollectionHelper::IsDasherAvailable(two, 99));

    LadderCollection ladders;
    ladders.DasherLadders.resize(1);
    ladders.DasherLadders[0].DataTag = 1;
    ladders.DasherLadders[0].DasherLadderSteps.resize(1);
    const DasherLadder& none = LadderCollectionHelper::GetLadderOrDefault(ladders, 99);
    EXPECT_EQ(&none, &LadderCollectionHelper::GetEmptyLadder()) << "unknown: the empty ladder, not the first";
    EXPECT_EQ(none.DataTag, DataTags::Character::Dasher04._id);
    // The empty ladder has no steps, so not even a huge score leaves anything pending.
    EXPECT_FALSE(DasherLadderStepExtensions::HasPendingUpgrade(none, {}, 1000000));
}

TEST(DasherQueries, UpgradeStepsAndCosts) {
    const Dasher d = MakeDasher(1, {Step(1, 10, 1), Step(2, 20, 2), Step(3, 40, 4), Step(4, 80, 8)});
    DasherUpgradeStep step;
    EXPECT_TRUE(CharacterUpgradeCollectionExtensions::TryGetCharacterUpgradeForLevel(d, 3, step));
    EXPECT_EQ(step.CoinCost, 40);
    // A failed lookup overwrites the step that still held level 3 from the call before, so callers
    // cannot keep an old value across a miss.
    EXPECT_FALSE(CharacterUpgradeCollectionExtensions::TryGetCharacterUpgradeForLevel(d, 5, step));
    EXPECT_EQ(step.CoinCost, 0) << "no step: the all-zero step";

    // The start level is excluded and the target included: 1 to 3 adds steps 2 and 3, so 20 + 40 =
    // 60 coins and 2 + 4 = 6 tokens. Equal or reversed levels cost nothing, and 4 to 9 finds no
    // step above 4.
    struct Case {
        std::int32_t from, to, coins, tokens;
    } costs[] = {{1, 3, 60, 6}, {0, 4, 150, 15}, {3, 3, 0, 0}, {4, 2, 0, 0}, {4, 9, 0, 0}};
    for (const Case& c : costs) {
        const auto [coins, tokens] = CharacterUpgradeCollectionExtensions::GetUpgradeCost(d, c.from, c.to);
        EXPECT_EQ(coins, c.coins) << c.from << "->" << c.to;
        EXPECT_EQ(tokens, c.tokens) << c.from << "->" << c.to;
    }
    const Dasher twice = MakeDasher(1, {Step(2, 5, 1), Step(2, 7, 1)});
    EXPECT_EQ(CharacterUpgradeCollectionExtensions::GetUpgradeCost(twice, 1, 2).first, 12) << "both steps count";
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // Step 2 already costs the largest int32 value, so adding 1 for step 3 would overflow. Coins
    // and tokens are each held at the maximum.
    const Dasher dear = MakeDasher(1, {Step(2, kMax, kMax), Step(3, 1, 1)});
    EXPECT_EQ(CharacterUpgradeCollectionExtensions::GetUpgradeCost(dear, 1, 3), std::make_pair(kMax, kMax))
        << "a sum beyond the int range stops at its end, never a negative cost";
}

// GoogleTest constructs the fixture anew for each test, so wallet, levels and seen flags do not
// carry over between tests.
class CanUpgradeTest : public ::testing::Test {
protected:
    static constexpr std::int32_t kRook = DataTags::Character::Dasher04._id;
    std::shared_ptr<PlayerProfile> profile = std::make_shared<PlayerProfile>();

    // Adds to what the profile already holds. The final true makes the token amount accumulate,
    // which the 4 + 1 = 5 tokens below depend on.
    void Give(std::int32_t coins, std::int32_t tokens) {
        profile->SetCoins(profile->Coins() + coins);
        PlayerProfileHelper::SetOrAddCurrency(*profile, Utility::Currencies::GetDasherTokenCurrencyOrDefault(kRook),
                                              tokens, true);
    }
};

TEST_F(CanUpgradeTest, AffordableAtExactCostNotOneShortNorAtTheLastLevel) {
    const Dasher rook = MakeDasher(kRook, {Step(1, 0, 0), Step(2, 100, 5), Step(3, 300, 9)});
    DasherUpgradeStep step;
    EXPECT_FALSE(DasherUpgradeHelper::CanUpgrade(rook, *profile, step)) << "nothing in the wallet";
    // The next step is handed out even when it cannot be paid. Level 2 here shows that a new
    // profile has the dasher at level 1.
    EXPECT_EQ(step.Level, 2);
    EXPECT_TRUE(
        PlayerProfileHelper::GetOrAddCurrency(*profile, Utility::Currencies::GetDasherTokenCurrencyOrDefault(kRook))
            .Count == 0)
        << "the token entry was added empty";

    Give(100, 4);
    // The 100 coins suffice, but 4 tokens are short of 5: both prices must be met.
    EXPECT_FALSE(DasherUpgradeHelper::CanUpgrade(rook, *profile, step)) << "one token short";
    Give(0, 1);
    EXPECT_TRUE(DasherUpgradeHelper::CanUpgrade(rook, *profile, step)) << "exactly the cost";

    profile->SetDasherLevel(kRook, 3);
    Give(1000000, 1000000);
    EXPECT_FALSE(DasherUpgradeHelper::CanUpgrade(rook, *profile, step)) << "no step above the last level";
    // With no step for level 4, the output is reset to a zero step, however full the wallet is.
    EXPECT_EQ(step.Level, 0);
}

TEST_F(CanUpgradeTest, ScreenMarkers) {
    DasherCollection collection;
    collection.Dashers = {MakeDasher(kRook, {Step(2, 50, 0)}), MakeDasher(kRook, {Step(2, 1, 0)})};
    // Ten coins would pay for the second dasher's step at 1 coin but not for the first one's at
    // 50, so looking at the second would give true.
    Give(10, 0);
    EXPECT_FALSE(DasherCollectionExtension::CheckForAnyDasherUpgrades(collection, *profile))
        << "of two dashers with one tag only the first counts";
    // The wallet now holds 10 + 40 = 50 coins, exactly the first dasher's price.
    Give(40, 0);
    EXPECT_TRUE(DasherCollectionExtension::CheckForAnyDasherUpgrades(collection, *profile));
    EXPECT_FALSE(DasherCollectionExtension::CheckForAnyDasherUpgrades(DasherCollection{}, *profile));

    const std::int32_t tilly = DataTags::Character::Dasher12._id;
    DasherCollection seen;
    seen.Dashers = {MakeDasher(kRook), MakeDasher(tilly)};
    seen.Dashers[0].Unlocked = true;  // gamedata-unlocked: never reported
    seen.Dashers[0].Available = true;
    seen.Dashers[1].Available = true;
    profile->SetDasherUnlock(kRook, true);
    // The first dasher is unlocked in the profile and unseen, yet its gamedata unlock excludes it.
    // The second is available but not yet unlocked in the profile.
    EXPECT_FALSE(DasherCollectionExtension::CheckAnyDashersWasntSeen(seen, *profile));
    profile->SetDasherUnlock(tilly, true);
    EXPECT_TRUE(DasherCollectionExtension::CheckAnyDashersWasntSeen(seen, *profile));
    // Marking the dasher as seen clears the marker, while its unlock stays in place.
    profile->SetDasherSeen(tilly, true);
    EXPECT_FALSE(DasherCollectionExtension::CheckAnyDashersWasntSeen(seen, *profile));
}

TEST(LadderSteps, HashesAndPendingSteps) {
    DasherLadderStep step;
    step.Score = 1000;
    step.Reward.Value = 100;
    // Pins the hash to a fixed value. Claims are matched by this hash, so a change in how it is
    // computed would make claims stored earlier miss their steps.
    EXPECT_EQ(DasherLadderStepExtensions::GetHash(step, 0), 0x7E296630u);
    EXPECT_NE(DasherLadderStepExtensions::GetHash(step, 0), DasherLadderStepExtensions::GetHash(step, 1))
        << "equal steps at two positions differ";
    // Content may change a reward's type or the display text without turning a claimed step into
    // an unclaimed one.
    DasherLadderStep otherType = step;
    otherType.Reward.RewardType = 42;
    otherType.ScoreText = "1,000";
    EXPECT_EQ(DasherLadderStepExtensions::GetHash(otherType, 0), DasherLadderStepExtensions::GetHash(step, 0))
        << "the reward's type and the text do not count";

    DasherLadder ladder;
    ladder.DasherLadderSteps = {step};
    EXPECT_FALSE(DasherLadderStepExtensions::HasPendingUpgrade(ladder, {}, 1000)) << "equal score: not pending";
    EXPECT_TRUE(DasherLadderStepExtensions::HasPendingUpgrade(ladder, {}, 1001));
    // A claim is recorded as the hash of the step at its position, so the same score of 1001 no
    // longer counts as pending.
    const std::vector<std::uint32_t> claimed{DasherLadderStepExtensions::GetHash(step, 0)};
    EXPECT_FALSE(DasherLadderStepExtensions::HasPendingUpgrade(ladder, claimed, 1001));
}

}  // namespace
}  // namespace zarn::tubeway2::Gamedata
