/*
 * Checks the static currency table and the lookups built on it against a hand-written copy of its
 * rows. One test compares the rows by position, the next sends every row through each lookup, and
 * the last two cover ids and dashers the table does not hold. Those fall back to the plain dasher
 * token.
 */
#include "meta/model/currencies.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/tags/data_tags.hpp"

namespace zarn::tubeway2::Utility {
namespace {

using common::DataTag;
using common::DataTags;

constexpr DataTag kToken = DataTags::Currencies::DasherToken;

// One expected row. The name appears just in failure messages, and a default DataTag in dasher
// means that the currency belongs to no dasher.
struct Expected {
    const char* name;
    DataTag currency;
    DataTag base;
    std::string displayName;
    DataTag dasher;  // GetDasherByCurrency
};

// The order matters, since rows are compared by index. A currency added to the real table needs a
// row at the same position here.
const Expected kTable[] = {
    {"Dasher04 tokens", DataTag::Composite(kToken, DataTags::Character::Dasher04), kToken, "Rook dasher tokens",
     DataTags::Character::Dasher04},
    {"Dasher12 tokens", DataTag::Composite(kToken, DataTags::Character::Dasher12), kToken, "Tilly dasher tokens",
     DataTags::Character::Dasher12},
    {"Dasher03 tokens", DataTag::Composite(kToken, DataTags::Character::Dasher03), kToken, "Moss dasher tokens",
     DataTags::Character::Dasher03},
    {"Dasher11 tokens", DataTag::Composite(kToken, DataTags::Character::Dasher11), kToken, "Juno dasher tokens",
     DataTags::Character::Dasher11},
    {"DasherToken", kToken, kToken, "Dasher tokens", DataTag()},
    {"DasherUnlock", DataTags::Currencies::DasherUnlock, DataTags::Currencies::DasherUnlock, "Dasher unlocks",
     DataTag()},
    {"Coin", DataTags::Currencies::Coin, DataTags::Currencies::Coin, "Coins", DataTag()},
    {"Key", DataTags::Currencies::Key, DataTags::Currencies::Key, "Keys", DataTag()},
};

TEST(Currencies, TableHoldsTheEightCurrenciesInOrder) {
    const auto table = Currencies::Table();
    // A size mismatch ends the test here, which keeps the loop from indexing past the end of
    // kTable.
    ASSERT_EQ(table.size(), std::size(kTable));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].Currency, kTable[i].currency) << kTable[i].name;
        EXPECT_EQ(table[i].Info, (Currencies::RewardInfo{kTable[i].base, kTable[i].displayName})) << kTable[i].name;
    }
}

TEST(Currencies, LookupsOfEveryEntry) {
    for (const Expected& e : kTable) {
        EXPECT_TRUE(Currencies::CurrencyExists(e.currency)) << e.name;
        EXPECT_EQ(Currencies::GetBaseCurrencyOrDefault(e.currency), e.base) << e.name;
        EXPECT_EQ(Currencies::GetNameCurrencyOrDefault(e.currency), e.displayName) << e.name;
        EXPECT_EQ(Currencies::GetDasherByCurrency(e.currency), e.dasher) << e.name;
        // For a dasher's own tokens the two lookups are inverses: currency to dasher, and dasher
        // back to the same currency.
        if (e.dasher != DataTag()) {
            EXPECT_EQ(Currencies::GetDasherTokenCurrencyOrDefault(e.dasher), e.currency) << e.name;
        }
    }
}

TEST(Currencies, IdsOutsideTheTableTakeTheDasherTokenDefaults) {
    const struct {
        const char* name;
        DataTag currency;
    } cases[] = {
        {"zero", DataTag()},
        {"a dasher tag itself", DataTags::Character::Dasher04},
        {"token of a dasher without its own", DataTag::Composite(kToken, DataTags::Character::Dasher01)},
        {"arbitrary", DataTag(12345)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Currencies::CurrencyExists(c.currency)) << c.name;
        // The defaults equal the answers for the plain dasher token itself, so CurrencyExists is
        // what tells an unknown id from that token.
        EXPECT_EQ(Currencies::GetBaseCurrencyOrDefault(c.currency), kToken) << c.name;
        EXPECT_EQ(Currencies::GetNameCurrencyOrDefault(c.currency), "Dasher tokens") << c.name;
        EXPECT_EQ(Currencies::GetDasherByCurrency(c.currency), DataTag()) << c.name;
    }
}

TEST(Currencies, DashersWithoutTheirOwnTokensShareThePlainDasherToken) {
    // The default tag is included, so asking with no dasher at all also yields the plain token.
    for (DataTag dasher : {DataTags::Character::Dasher01, DataTags::Character::Dasher07, DataTag()})
        EXPECT_EQ(Currencies::GetDasherTokenCurrencyOrDefault(dasher), kToken) << dasher.ToString();
}

}  // namespace
}  // namespace zarn::tubeway2::Utility
