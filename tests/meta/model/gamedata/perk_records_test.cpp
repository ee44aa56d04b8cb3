/*
 * Reads and writes the perk records and queries their upgrade lists by level. Reading takes the
 * level from one key, while writing emits it under two, so the tests fix both directions. The
 * lists hold optional entries, and Entries passes them as spans to the helpers, which search for
 * the lowest, the exact or the latest applicable level. For those searches Levels builds entries
 * whose distance reveals which one was picked.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/json/tubeway_json.hpp"
#include "meta/model/gamedata/gamedata_json.hpp"
#include "meta/model/gamedata/i_unlock_level.hpp"
#include "meta/model/gamedata/perks_collection.hpp"
#include "meta/model/gamedata/unlock_helpers.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2::Gamedata {
namespace {

// Returns a view that owns nothing, so the vector must outlive it. A temporary passed in a single
// expression is fine, since it lives until that expression ends.
template <class T>
std::span<const std::optional<T>> Entries(const std::vector<std::optional<T>>& v) {
    return v;
}

TEST(PerkRecords, LevelComesOnlyFromTheLevelKey) {
    const auto perk = GamedataJson::Deserialize<PerkBoardChargeForCoin>(
        R"({"upgrades": [{"UnlockLevel": 7, "level": 2, "coinsRequired": 50, "boardCharge": 6},
                         {"UnlockLevel": 7, "coinsRequired": 10}, null]})");
    ASSERT_EQ(perk.Upgrades.size(), 3u);
    EXPECT_EQ(perk.Upgrades[0]->Level, 2);
    EXPECT_EQ(perk.Upgrades[0]->CoinsRequired, 50);
    EXPECT_EQ(perk.Upgrades[0]->BoardCharge, 6);
    EXPECT_EQ(perk.Upgrades[1]->Level, 0) << "only \"UnlockLevel\": applies from level 0";
    EXPECT_FALSE(perk.Upgrades[2]) << "a null entry is absent";
    // The lowest level present: the entries give 2 and 0, and the null one is passed over.
    EXPECT_EQ(UnlockHelpers::GetUnlockLevel(Entries(perk.Upgrades)), 0);
}

TEST(PerkRecords, EveryShapeReads) {
    // Mixes the ways a perk can appear: null, left out, an empty object, a bare level, and a list
    // of upgrades or power-ups.
    const auto perks = GamedataJson::Deserialize<PerksCollection>(R"({
        "magnetOnBoard": null,
        "boardChargeWithPowerup": {"upgrades": [{"unitsRequired": 300, "level": 1}]},
        "boardMultiplierIncrease": {"upgrades": [{"increase": 0.5, "level": 4}]},
        "gainBoardEnergy": {"upgrades": [{"level": 3, "energyOverTime": 2, "interval": 1.5}]},
        "randomPowerUp": {"powerUps": [{"dataTag": 11, "weight": 2.5}]},
        "startWithBoard": {},
        "powerUpDurationDoubler": {"level": 6},
        "boardChargeForCoin": {"upgrades": []}})");
    EXPECT_FALSE(perks.MagnetOnBoard);
    EXPECT_FALSE(perks.SecretStarDoubler) << "a missing key leaves the perk absent";
    EXPECT_EQ(perks.BoardChargeWithPowerup->Upgrades[0]->Units, 300);
    EXPECT_FLOAT_EQ(perks.BoardMultiplierIncrease->Upgrades[0]->Increase, 0.5f);
    EXPECT_EQ(perks.GainBoardEnergy->Upgrades[0]->Level, 3);
    EXPECT_EQ(perks.GainBoardEnergy->Upgrades[0]->EnergyOverTime, 2);
    EXPECT_FLOAT_EQ(perks.GainBoardEnergy->Upgrades[0]->Interval, 1.5f);
    // The perk has power-ups but no upgrades key, which reads as an empty list and not as an
    // error.
    EXPECT_TRUE(perks.RandomPowerUp->Upgrades.empty());
    ASSERT_EQ(perks.RandomPowerUp->PowerUps.size(), 1u);
    EXPECT_EQ(perks.RandomPowerUp->PowerUps[0].PowerUpDataTag, 11);
    EXPECT_FLOAT_EQ(perks.RandomPowerUp->PowerUps[0].Weight, 2.5f);
    // An empty object still makes the perk present, with level 0, unlike null or a missing key.
    EXPECT_EQ(perks.StartWithBoard->Level, 0);
    EXPECT_EQ(perks.PowerUpDurationDoubler->Level, 6);
    // The perk exists but has no entry to take a level from, which is reported as -1.
    EXPECT_EQ(UnlockHelpers::GetUnlockLevel(Entries(perks.BoardChargeForCoin->Upgrades)), -1);

    // Unlike the upgrades, the power-ups are held by value and have no absent state, so a null one
    // cannot be represented.
    EXPECT_THROW((void)GamedataJson::Deserialize<RandomPowerUp>(R"({"powerUps": [null]})"), GamedataParseException)
        << "a power-up entry cannot be null";
}

TEST(PerkRecords, WritersEmitTheUnlockLevelFirst) {
    PerkMagnetOnBoardUpgrade up;
    up.DurationIncrease = 1.5f;
    up.Level = 3;
    // The level is written twice, but reading uses just the lower-case key, so the extra one does
    // no harm when the text is read back.
    EXPECT_EQ(common::TubewayJson::Serialize(up), R"({"UnlockLevel":3,"durationIncrease":1.5,"level":3})");
    PerksCollection none;
    none.StartWithBoard = StartWithBoard{2};
    // Absent perks are written as null instead of being left out, and the key order is fixed
    // because the text is compared as a whole.
    EXPECT_EQ(common::TubewayJson::Serialize(none),
              R"({"magnetOnBoard":null,"boardChargeForCoin":null,"startWithBoard":{"level":2},)"
              R"("boardChargeWithPowerup":null,"powerUpDurationDoubler":null,"randomPowerUp":null,)"
              R"("secretStarDoubler":null,"boardMultiplierIncrease":null,"gainBoardEnergy":null})");
}

TEST(PerkRecords, TheInterfaceIsWrittenButNeverRead) {
    const PerkMagnetOnBoardUpgrade up = [] {
        PerkMagnetOnBoardUpgrade u;
        u.Level = 4;
        return u;
    }();
    // Through the interface pointer only the interface's own property is written, so the duration
    // and the level key are missing.
    EXPECT_EQ(common::TubewayJson::Serialize(static_cast<const IUnlockLevel*>(&up)), R"({"UnlockLevel":4})");
    // Null needs no concrete type, so it can be read. An object would need one, and the next call
    // throws.
    EXPECT_EQ(GamedataJson::Deserialize<const IUnlockLevel*>("null"), nullptr);
    try {
        (void)GamedataJson::Deserialize<const IUnlockLevel*>(R"({"UnlockLevel":4})");
        ADD_FAILURE() << "read an interface";
    } catch (const plat::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "generated serializer for IInterface does not support deserialize.");
    }
}

std::vector<std::optional<RandomPowerUpUpgrade>> Levels(std::initializer_list<std::int32_t> levels) {
    std::vector<std::optional<RandomPowerUpUpgrade>> out;
    float distance = 1.0f;
    for (std::int32_t level : levels) {
        RandomPowerUpUpgrade u;
        u.Level = level;
        // The distance numbers the entries from 1, so two entries with the same level can still be
        // told apart.
        u.Distance = distance++;
        out.emplace_back(u);
    }
    return out;
}

TEST(UnlockHelpers, LevelQueries) {
    const auto entries = Levels({0, 3, 3, 5});
    struct Case {
        std::int32_t level;
        bool found;
        float distance;  // tells the entries apart
    } latest[] = {{4, true, 2.0f}, {0, true, 1.0f}, {-1, false, 0.0f}, {9, true, 4.0f}, {3, true, 2.0f}};
    // The highest level not above the asked one wins, and the first entry wins a tie. Level 4
    // picks the first 3, at distance 2, level 9 picks the 5, at distance 4, and level -1 finds
    // nothing.
    for (const Case& c : latest) {
        RandomPowerUpUpgrade got;
        EXPECT_EQ(UnlockHelpers::GetLatestUpgradeForLevel(Entries(entries), c.level, got), c.found) << c.level;
        if (c.found) {
            EXPECT_FLOAT_EQ(got.Distance, c.distance) << c.level;
        }
    }
    RandomPowerUpUpgrade exact;
    EXPECT_TRUE(UnlockHelpers::GetUpgradeForLevel(Entries(entries), 3, exact));
    EXPECT_FLOAT_EQ(exact.Distance, 2.0f);
    // The exact query does not fall back to a lower level, so 4 fails here although the latest
    // query found an entry for it.
    EXPECT_FALSE(UnlockHelpers::GetUpgradeForLevel(Entries(entries), 4, exact));

    EXPECT_EQ(UnlockHelpers::GetUnlockLevel(Entries(Levels({5, 2, 9}))), 2);
    EXPECT_EQ(UnlockHelpers::GetUnlockLevel(Entries(Levels({}))), -1);

    auto withGaps = Levels({-2, 1});
    withGaps.insert(withGaps.begin(), std::nullopt);
    // The lowest level is returned as it stands, even when negative.
    EXPECT_EQ(UnlockHelpers::GetUnlockLevel(Entries(withGaps)), -2);
    RandomPowerUpUpgrade got;
    // Level -2 is below 0 and level 1 is above the asked 0, so no entry remains.
    EXPECT_FALSE(UnlockHelpers::GetLatestUpgradeForLevel(Entries(withGaps), 0, got))
        << "entries below level 0 never apply, null entries are passed over";
}

}  // namespace
}  // namespace zarn::tubeway2::Gamedata
