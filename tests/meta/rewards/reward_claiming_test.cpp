// Claiming rewards into the profile: the strategies, the titles and the ladder's record.
#include "meta/rewards/reward_claim_helper.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/tags/data_tags.hpp"
#include "meta/model/player_profile.hpp"
#include "meta/model/player_profile_helper.hpp"
#include "meta/rewards/reward_helper.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {
namespace {

using common::DataTag;
using common::DataTags;
using Currency = DataTags::Currencies;

// Claims rewards into small in-memory wallets and checks the returned result, the title and what
// the profile holds afterwards. Wallet sets up the balances and logs the notifications; claims
// then go in singly or as ladder claims through RewardHelper, or as a list through
// RewardClaimHelper. The table gives each case a new Wallet so that no balance leaks into the
// next, while the failing claims share one, because neither may change it.
constexpr DataTag kRook = DataTags::Character::Dasher04;
constexpr DataTag kTilly = DataTags::Character::Dasher12;
const DataTag kRookTokens = DataTag::Composite(Currency::DasherToken, kRook);

// A profile with 1,000 coins and 2 keys, clean, counting its coins and keys notifications.
struct Wallet {
    // The flag is cleared after the balances are set and before the subscriptions, so a set flag
    // or a logged value later comes from what the test does. The callbacks hold this wallet's
    // address, so a Wallet must stay where it was built and not be copied or moved.
    Wallet() {
        profile.SetCoins(1000);
        profile.SetKeys(2);
        profile.SetIsDirty(false);
        profile.OnCoinsUpdatedEvent().Subscribe([this](std::int32_t v) { coins.push_back(v); });
        profile.OnKeysUpdatedEvent().Subscribe([this](std::int32_t v) { keys.push_back(v); });
    }
    std::int32_t Count(DataTag currency) { return PlayerProfileHelper::GetOrAddCurrency(profile, currency).Count; }

    PlayerProfile profile;
    std::vector<std::int32_t> coins, keys;
};

TEST(RewardClaiming, EachBaseCurrencyHasItsStrategyAndTitle) {
    struct Case {
        const char* name;
        Gamedata::Reward reward;
        ClaimType type;
        const char* title;
        std::function<void(Wallet&)> check;
        // Zero would count as held: the loop seeds a pair for any value from 0 up, and only a
        // negative one leaves the pair out. With 3 seeded, the claim of 7 has to give 10.
        std::int32_t rookTokensHeld = -1;  // -1: no pair in the wallet
    };
    const Case cases[] = {
        {"250 coins onto 1,000",
         {Currency::Coin, 250},
         ClaimType::Coin,
         "Coins",
         [](Wallet& w) {
             EXPECT_EQ(w.profile.Coins(), 1250);
             EXPECT_EQ(w.coins, std::vector<std::int32_t>{1250}) << "one coins notification, with the new total";
         }},
        {"3 keys",
         {Currency::Key, 3},
         ClaimType::Key,
         "Keys",
         [](Wallet& w) {
             EXPECT_EQ(w.profile.Keys(), 5);
             EXPECT_TRUE(w.keys.empty()) << "a key reward raises no keys notification";
         }},
        {"tokens for Rook, appending the pair",
         {kRookTokens, 7},
         ClaimType::DasherToken,
         "Dasher Tokens",
         [](Wallet& w) {
             // The list is checked before back() reads it. A fatal failure here leaves only the
             // lambda, so the remaining cases still run.
             ASSERT_TRUE(w.profile.Wallet());
             EXPECT_EQ(w.profile.Wallet()->back(), (Profile::CurrencyPair{kRookTokens, 7}));
         }},
        {"tokens for Rook onto those held",
         {kRookTokens, 7},
         ClaimType::DasherToken,
         "Dasher Tokens",
         [](Wallet& w) { EXPECT_EQ(w.Count(kRookTokens), 10); },
         3},
        {"the unlock of Tilly",
         {Currency::DasherUnlock, kTilly},
         ClaimType::DasherUnlock,
         "No Title",
         [](Wallet& w) {
             // An unlock carries the dasher's tag in the reward's value, where the other cases
             // carry an amount.
             EXPECT_TRUE(w.profile.IsDasherUnlocked(kTilly));
             EXPECT_EQ(w.profile.GetDasherLevel(kTilly), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wallet w;
        if (c.rookTokensHeld >= 0) {
            PlayerProfileHelper::SetOrAddCurrency(w.profile, kRookTokens, c.rookTokensHeld, false);
            // Seeding must not leave the flag set, or the IsDirty check after the claim could pass
            // without the claim's doing.
            w.profile.SetIsDirty(false);
        }
        const RewardClaimHelper::ClaimResult result = RewardHelper::Claim(c.reward, w.profile);
        EXPECT_EQ(result.ClaimType, c.type);
        EXPECT_EQ(result.ClaimedReward.RewardType, c.reward.RewardType);
        EXPECT_EQ(result.ClaimedReward.Value, c.reward.Value);
        EXPECT_EQ(RewardClaimHelper::GetRewardTitle(result), c.title);
        EXPECT_TRUE(w.profile.IsDirty()) << "every strategy leaves the profile to be saved";
        c.check(w);
    }
    // Built by hand, as no case in the table ends in the Invalid type. Its title differs from the
    // "No Title" of an unlock.
    EXPECT_EQ(RewardClaimHelper::GetRewardTitle({{}, ClaimType::Invalid}), "Invalid");
}

TEST(RewardClaiming, ACurrencyOutsideTheTableFailsBeforeAnyChange) {
    // The base currency is the same as in Rook's tokens and only the dasher differs, so the
    // refusal is for the whole composite tag.
    const DataTag unknown = DataTag::Composite(Currency::DasherToken, DataTags::Character::Dasher01);
    Wallet w;
    const Profile before = w.profile.AsProfile();
    for (const bool ladder : {false, true}) {
        SCOPED_TRACE(ladder ? "a ladder claim" : "a claim");
        try {
            if (ladder) RewardHelper::ClaimLadderReward({unknown, 5}, w.profile, 77u);
            else RewardHelper::Claim({unknown, 5}, w.profile);
            // This records a failure without leaving the loop, so the checks for an unchanged
            // profile run even when the claim was accepted.
            ADD_FAILURE() << "accepted";
        } catch (const plat::ArgumentException& e) {
            EXPECT_EQ(e.message(), unknown.ToString() + " is not a valid currency!");
        }
        EXPECT_EQ(w.profile.AsProfile(), before) << "the wallet and the claimed list are unchanged";
        EXPECT_FALSE(w.profile.IsDirty());
    }
}

TEST(RewardClaiming, ALadderClaimRecordsItsHashUnderTheSelectedDasher) {
    Wallet w;
    // The selected dasher differs from the one in the reward; with the same dasher for both, the
    // test could not tell whose list received the hash.
    w.profile.SetCharacter(kTilly);
    const auto result = RewardHelper::ClaimLadderReward({Currency::DasherUnlock, kRook}, w.profile, 0xC0FFEEu);
    EXPECT_EQ(result.ClaimType, ClaimType::DasherUnlock);
    EXPECT_EQ(w.profile.GetLadderClaimedRewards(kTilly), std::vector<std::uint32_t>{0xC0FFEEu})
        << "under the dasher whose ladder is shown, not the one the reward unlocks";
    EXPECT_TRUE(w.profile.GetLadderClaimedRewards(kRook).empty());
    EXPECT_TRUE(w.profile.IsDasherUnlocked(kRook));
}

TEST(RewardClaiming, ClaimAllInstantlyClaimsEveryRewardInOrderByItsBaseCurrency) {
    // The full tag of Rook's tokens finds no strategy, yet the list below claims 4 of them: the
    // claim has to reduce the tag to its base currency first.
    EXPECT_EQ(RewardClaimHelper::GetRewardClaimStrategy(kRookTokens), nullptr) << "strategies are by base currency";
    EXPECT_EQ(RewardClaimHelper::GetRewardClaimStrategy(DataTags::Character::Dasher01), nullptr);
    Wallet w;
    const Gamedata::Reward rewards[] = {
        {Currency::Coin, 10}, {Currency::Key, 1}, {kRookTokens, 4}, {Currency::Coin, 5}};
    RewardClaimHelper::ClaimAllInstantly(rewards, w.profile);
    // 1000 + 10 gives 1010, and the last reward's 5 gives 1015. The key and the tokens claimed in
    // between add no entry.
    EXPECT_EQ(w.coins, (std::vector<std::int32_t>{1010, 1015}));
    EXPECT_EQ(w.profile.Keys(), 3);
    EXPECT_EQ(w.Count(kRookTokens), 4);
}

}  // namespace
}  // namespace zarn::tubeway2
