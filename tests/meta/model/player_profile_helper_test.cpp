/*
 * Checks how the two static wallet functions find, add and change a currency pair in a
 * PlayerProfile built in memory. Both look a pair up by its tag and append one when it is missing,
 * but reading leaves the dirty flag alone while writing sets it. A tag they do not accept ends in
 * an exception, and the profile must then be the same as before the call.
 */
#include "meta/model/player_profile_helper.hpp"

#include <gtest/gtest.h>

#include "core/tags/data_tags.hpp"
#include "meta/model/player_profile.hpp"
#include "platform/base/errors.hpp"

#include "profile_print.hpp"

namespace zarn::tubeway2 {
namespace {

using common::DataTag;
using common::DataTags;
using Pair = Profile::CurrencyPair;

constexpr DataTag kCoin = DataTags::Currencies::Coin;
constexpr DataTag kKey = DataTags::Currencies::Key;

TEST(PlayerProfileHelper, RejectsCurrenciesOutsideTheTable) {
    const struct {
        const char* name;
        DataTag currency;
        // Null means that the expected text is built from the tag's own ToString, so the composite
        // tag needs no number written out.
        const char* message;
    } cases[] = {
        {"zero", DataTag(), "DataTag(0) is not a valid currency!"},
        {"a dasher", DataTags::Character::Dasher04, "DataTag(-1836944478) is not a valid currency!"},
        {"token of a dasher without its own",
         DataTag::Composite(DataTags::Currencies::DasherToken, DataTags::Character::Dasher01), nullptr},
    };
    for (const auto& c : cases) {
        PlayerProfile profile;
        const Profile before = profile.AsProfile();
        // Op 0 reads and op 1 writes, so both entry points must refuse the same tag with the same
        // message.
        for (int op = 0; op < 2; ++op) {
            try {
                if (op == 0) PlayerProfileHelper::GetOrAddCurrency(profile, c.currency);
                else PlayerProfileHelper::SetOrAddCurrency(profile, c.currency, 5, true);
                // Reached only when the call did not throw.
                ADD_FAILURE() << c.name << " op " << op << ": accepted";
            } catch (const plat::ArgumentException& e) {
                const std::string expected =
                    c.message ? c.message : c.currency.ToString() + " is not a valid currency!";
                EXPECT_EQ(e.message(), expected) << c.name;
            }
        }
        // The tag has to be checked before the wallet is touched, or a refused currency would
        // leave a pair with count 0 behind.
        EXPECT_EQ(profile.AsProfile(), before) << c.name;
        EXPECT_FALSE(profile.IsDirty()) << c.name;
    }
}

TEST(PlayerProfileHelper, GetAddsAMissingPairAtTheEndWithoutMarkingDirty) {
    Profile stored;  // wallet absent, as read from a file without one
    PlayerProfile profile(stored);
    EXPECT_EQ(PlayerProfileHelper::GetOrAddCurrency(profile, kCoin), (Pair{kCoin, 0}));
    EXPECT_EQ(PlayerProfileHelper::GetOrAddCurrency(profile, kKey), (Pair{kKey, 0}));
    // The second read of coins finds the pair added first, so the wallet below still has two
    // entries, in the order of first use.
    EXPECT_EQ(PlayerProfileHelper::GetOrAddCurrency(profile, kCoin), (Pair{kCoin, 0}));
    EXPECT_EQ(profile.Wallet(), (Profile::WalletArray{{kCoin, 0}, {kKey, 0}}));
    EXPECT_FALSE(profile.IsDirty());
}

TEST(PlayerProfileHelper, SetWorksOnTheFirstPairAndMarksDirty) {
    const struct {
        const char* name;
        std::int32_t count;
        bool isDelta;
        Profile::WalletArray expected;
        Pair returned;
    } cases[] = {
        {"set replaces", 7, false, {{kCoin, 7}, {kCoin, 100}}, {kCoin, 7}},
        {"delta adds", 5, true, {{kCoin, 15}, {kCoin, 100}}, {kCoin, 15}},
        {"delta clamps instead of wrapping",
         2147483647,
         true,
         {{kCoin, 2147483647}, {kCoin, 100}},
         {kCoin, 2147483647}},
    };
    for (const auto& c : cases) {
        Profile stored;
        // Two pairs carry the same tag so that the test can tell which one is used: the first goes
        // from 10 to 15 with a delta of 5, and the 100 behind it stays. Adding 2147483647 to 10
        // would overflow, so the count stops at the largest std::int32_t.
        stored.Wallet = Profile::WalletArray{{kCoin, 10}, {kCoin, 100}};
        PlayerProfile profile(stored);
        EXPECT_EQ(PlayerProfileHelper::SetOrAddCurrency(profile, kCoin, c.count, c.isDelta), c.returned) << c.name;
        EXPECT_EQ(profile.Wallet(), c.expected) << c.name;
        EXPECT_TRUE(profile.IsDirty()) << c.name;
    }
}

TEST(PlayerProfileHelper, ADeltaOnAMissingCurrencyBecomesItsCount) {
    for (bool isDelta : {true, false}) {
        // A new profile already holds three keys, so the coin pair is appended behind them. A
        // missing count acts as 0, which makes delta and set agree: 0 + 4 is 4.
        PlayerProfile profile;
        EXPECT_EQ(PlayerProfileHelper::SetOrAddCurrency(profile, kCoin, 4, isDelta), (Pair{kCoin, 4}));
        EXPECT_EQ(profile.Wallet(), (Profile::WalletArray{{kKey, 3}, {kCoin, 4}})) << isDelta;
    }
}

}  // namespace
}  // namespace zarn::tubeway2
