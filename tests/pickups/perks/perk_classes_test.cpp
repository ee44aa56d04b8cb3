// The perk kinds: their ids and texts, the level they act from, and what they put on the player.
#include <gtest/gtest.h>

#include <string>

#include "core/log/logs.hpp"
#include "localization/localization_fakes.hpp"
#include "localization/system/default_localization_system.hpp"
#include "pickups/model/boards/player_board_config_component.hpp"
#include "pickups/model/boards/start_with_board_component.hpp"
#include "pickups/model/perks/board_charge_for_coins_component.hpp"
#include "pickups/model/perks/board_charge_with_powerup_perk_component.hpp"
#include "pickups/model/perks/board_multiplier_increase_component.hpp"
#include "pickups/model/perks/gain_board_energy_perk_component.hpp"
#include "pickups/model/perks/magnet_modifier_component.hpp"
#include "pickups/model/perks/magnet_on_board_perk_component.hpp"
#include "pickups/model/perks/power_up_duration_doubler_component.hpp"
#include "pickups/model/perks/random_power_up_component.hpp"
#include "pickups/model/perks/secret_star_doubler_perk_component.hpp"
#include "pickups/perks/perk_container.hpp"
#include "pickups/perks/perks_fixture.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/world.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/text/cultures.hpp"
#include "support/fresh_localization.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Fails with the id in the message instead of handing out null, so the tests can use the result as
// a reference.
const Perks::IPerk& Perk(common::DataTag id) {
    const Perks::IPerk* perk = PerkContainer::TryGetValue(id);
    if (!perk) throw plat::KeyNotFoundException("no perk " + id.ToString());
    return *perk;
}

// What one perk kind is expected to answer. keyWord is the middle part of its text keys, and
// upgradable decides whether an upgrade text and an upgrade list must exist.
struct Kind {
    common::DataTag id;
    const char* keyWord;
    std::int32_t unlockLevel;  // in TestPerks()
    bool upgradable;
    const char* toString;
};

// The size of this table is compared with the container's, so a new kind needs a row here. The
// names follow no single pattern: the coin perk reads "For Coin" although its key word is
// boardChargeForCoins, and two kinds print their type name.
const Kind kKinds[] = {
    {Ids::Ids_MagnetOnBoard, "magnetOnBoard", 1, true, "Magnet On Board"},
    {Ids::Ids_StartWithBoard, "startWithBoard", 2, false, "Start With Board"},
    {Ids::Ids_BoardChargeForCoins, "boardChargeForCoins", 1, true, "Board Charge For Coin"},
    {Ids::Ids_RandomPowerUp, "randomPowerUp", 1, true, "Random Power Up"},
    {Ids::Ids_PowerUpDurationDoubler, "powerUpDurationDoubler", 4, false, "Power Up Duration Doubler"},
    {Ids::Ids_BoardMultiplierIncrease, "boardMultiplierIncrease", 2, true, "Board Multiplier Increase"},
    {Ids::Ids_BoardChargeWithPowerup, "boardChargeWithPowerup", 1, true, "Board Charge With Powerup"},
    {Ids::Ids_SecretStarDoubler, "secretStarDoubler", 3, false, "zarn::tubeway2::Perks::SecretStarDoublerPerk"},
    {Ids::Ids_GainBoardEnergy, "gainBoardEnergy", 1, true, "zarn::tubeway2::Perks::GainBoardEnergyPerk"},
};

TEST(PerkContainer, HoldsOneKindPerPerkIdWithItsTextKeysAndUnlockLevel) {
    const Gamedata::PerksCollection perks = TestPerks();
    // A language without texts: each text reads as its missing key.
    const zarn::testing::FreshLocalization fresh;
    const plat::testing::EngineHarness harness;
    auto loader = std::make_unique<localization::testing::FakeLoader>(std::initializer_list<const char*>{"en"});
    // The language is known to the loader but its texts are emptied, so each perk text shows the
    // key that was looked up.
    loader->Texts["en"].clear();
    localization::Localization::Initialize(std::make_shared<localization::DefaultLocalizationSystem>(
        common::Logs::Localization(), std::move(loader), localization::DefaultLocalizationSystem::FontLoaders{},
        std::make_unique<localization::testing::FakePreferences>(), u';'));
    localization::Localization::Load(&plat::text::find_culture("en"));
    EXPECT_EQ(PerkContainer::Perks().size(), std::size(kKinds));
    // A tag of the same group that names no perk gives null and does not throw; Perk() relies on
    // that.
    EXPECT_EQ(PerkContainer::TryGetValue(common::DataTags::Perks::Values_CoinsNeeded), nullptr) << "not a perk id";
    for (const Kind& kind : kKinds) {
        const Perks::IPerk& perk = Perk(kind.id);
        const std::string prefix = std::string("Missing key: perks.") + kind.keyWord + ".";
        EXPECT_EQ(perk.DataTag(), kind.id);
        EXPECT_EQ(perk.Title(), prefix + "title");
        EXPECT_EQ(perk.Description(), prefix + "description");
        EXPECT_EQ(perk.UpgradeElement(), kind.upgradable ? std::optional(prefix + "upgrade_param") : std::nullopt);
        EXPECT_EQ(perk.GetUpgrades(perks).has_value(), kind.upgradable) << kind.keyWord;
        EXPECT_EQ(perk.ToString(), kind.toString);
        EXPECT_EQ(perk.UnlockLevel(perks), kind.unlockLevel) << kind.keyWord;
        // One level below is locked and the level itself is open: the unlock level is inclusive.
        EXPECT_FALSE(perk.IsUnlocked(perks, kind.unlockLevel - 1)) << kind.keyWord;
        EXPECT_TRUE(perk.IsUnlocked(perks, kind.unlockLevel)) << kind.keyWord;
    }
}

TEST(PerkContainer, APerkWhoseRecordTheGamedataLacksFailsNamingTheRecord) {
    const auto perks =
        Gamedata::GamedataJson::Deserialize<Gamedata::PerksCollection>(R"({"startWithBoard": {"level": 1}})");
    EXPECT_EQ(Perk(Ids::Ids_StartWithBoard).UnlockLevel(perks), 1);
    // Caught by hand because the message matters: it has to name the record in quotes, which
    // EXPECT_THROW does not check.
    try {
        (void)Perk(Ids::Ids_MagnetOnBoard).UnlockLevel(perks);
        FAIL() << "an absent record has no unlock level";
    } catch (const plat::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("\"magnetOnBoard\""), std::string::npos) << e.what();
    }
    // IsUnlocked fails too instead of answering false, so a gap in the gamedata cannot pass for a
    // locked perk.
    EXPECT_THROW((void)Perk(Ids::Ids_SecretStarDoubler).IsUnlocked(perks, 9), plat::InvalidOperationException);
}

TEST(PerkContainer, UpgradeChangesAreFormattedForDisplay) {
    const Gamedata::PerksCollection perks = TestPerks();
    // The second argument is a zero-based index into the upgrades, not a level: the coin perk has
    // entries 0 to 2, so 3 and -1 are out of range. A kind without upgrades answers nullopt
    // instead of throwing.
    EXPECT_EQ(Perk(Ids::Ids_GainBoardEnergy).GetUpgradeChange(perks, 0), " 2.5 s") << "blank and unit kept";
    EXPECT_EQ(Perk(Ids::Ids_BoardMultiplierIncrease).GetUpgradeChange(perks, 1), "+1");
    EXPECT_EQ(Perk(Ids::Ids_MagnetOnBoard).GetUpgradeChange(perks, 0), "+1.5");
    EXPECT_EQ(Perk(Ids::Ids_BoardChargeForCoins).GetUpgradeChange(perks, 2), "40");
    EXPECT_EQ(Perk(Ids::Ids_BoardChargeWithPowerup).GetUpgradeChange(perks, 1), "300");
    EXPECT_EQ(Perk(Ids::Ids_RandomPowerUp).GetUpgradeChange(perks, 1), "500");
    EXPECT_EQ(Perk(Ids::Ids_StartWithBoard).GetUpgradeChange(perks, 0), std::nullopt);
    EXPECT_THROW((void)Perk(Ids::Ids_BoardChargeForCoins).GetUpgradeChange(perks, 3),
                 plat::ArgumentOutOfRangeException);
    EXPECT_THROW((void)Perk(Ids::Ids_BoardChargeForCoins).GetUpgradeChange(perks, -1),
                 plat::ArgumentOutOfRangeException);
}

// Uses perks on one player and looks at the components left there. world and shared live for the
// whole test, so several Use calls build on each other.
class PerkUseTest : public ::testing::Test {
protected:
    void Use(common::DataTag id, std::int32_t level, const Gamedata::PerksCollection& perks) {
        // The level goes into the shared data first, since the perk's Use is handed no level and
        // has to find it there.
        RunDasherAt(shared, level);
        Perk(id).Use(perks, world, player, shared);
    }
    template <class T>
    const T* Get() {
        // Null when the player lacks the component, which lets a test check for absence.
        return world.pool<T>().try_get(player);
    }

    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Entity player = world.new_entity();
};

TEST_F(PerkUseTest, AtLevelFourEachUpgradablePerkCopiesItsLevelThreeEntry) {
    const Gamedata::PerksCollection perks = TestPerks();
    // The config has to be there before Use for the sum to show: 2 + 1 = 3.
    world.pool<PlayerBoardConfigComponent>().add(player).Multiplier = 2.0f;
    // At level 4 the 300 units and the 500 distance are those of index 1, as GetUpgradeChange
    // shows them. The coin perk's index 2, with 40 coins, does not apply yet but does at level 5.
    for (const Kind& kind : kKinds) Use(kind.id, 4, perks);

    ASSERT_NE(Get<BoardChargeForCoinsComponent>(), nullptr);
    EXPECT_EQ(Get<BoardChargeForCoinsComponent>()->CoinsRequired, 50);
    EXPECT_EQ(Get<BoardChargeForCoinsComponent>()->BoardCharge, 10);
    EXPECT_EQ(Get<BoardChargeWithPowerupPerkComponent>()->Units, 300);
    EXPECT_EQ(Get<GainBoardEnergyPerkComponent>()->EnergyOverTime, 10);
    EXPECT_EQ(Get<GainBoardEnergyPerkComponent>()->Interval, 5.0f);
    EXPECT_EQ(Get<MagnetModifierComponent>()->DurationIncrease, 2.5f);
    EXPECT_NE(Get<MagnetOnBoardPerkComponent>(), nullptr);
    EXPECT_EQ(Get<PlayerBoardConfigComponent>()->Multiplier, 3.0f) << "the increase adds to the ride's multiplier";
    EXPECT_NE(Get<BoardMultiplierIncreaseComponent>(), nullptr);
    EXPECT_EQ(Get<RandomPowerUpComponent>()->PowerUpPerDistance, 500.0f);
    ASSERT_NE(Get<RandomPowerUpComponent>()->PowerUps, nullptr);
    EXPECT_EQ(Get<RandomPowerUpComponent>()->PowerUps->Count(), 2);
    EXPECT_NE(Get<StartWithBoardComponent>(), nullptr);
    EXPECT_NE(Get<PowerUpDurationDoublerComponent>(), nullptr);
    EXPECT_NE(Get<SecretStarDoublerPerkComponent>(), nullptr);
}

TEST_F(PerkUseTest, EmptyUpgradeArraysUnlockEveryLevelAndAddZeroComponentsButNoMultiplier) {
    // Three ways of having no upgrades: an empty array, a null (gainBoardEnergy) and a missing
    // field (randomPowerUp). All must act alike.
    const auto perks = Gamedata::GamedataJson::Deserialize<Gamedata::PerksCollection>(
        R"({"magnetOnBoard": {"upgrades": []}, "boardChargeForCoin": {"upgrades": []},
            "boardChargeWithPowerup": {"upgrades": []}, "randomPowerUp": {"powerUps": [{"dataTag": 1, "weight": 1}]},
            "boardMultiplierIncrease": {"upgrades": []}, "gainBoardEnergy": {"upgrades": null}})");
    for (const Kind& kind : kKinds) {
        // The other kinds have no record in this JSON, and UnlockLevel throws without one.
        if (!kind.upgradable) continue;
        // -1 lies below level 0, so the perk is already open there although it has no entry to
        // copy from.
        EXPECT_EQ(Perk(kind.id).UnlockLevel(perks), -1) << kind.keyWord;
        Use(kind.id, 0, perks);
    }
    EXPECT_EQ(Get<BoardChargeForCoinsComponent>()->CoinsRequired, 0);
    EXPECT_EQ(Get<BoardChargeWithPowerupPerkComponent>()->Units, 0);
    EXPECT_EQ(Get<GainBoardEnergyPerkComponent>()->Interval, 0.0f);
    EXPECT_EQ(Get<MagnetModifierComponent>()->DurationIncrease, 0.0f);
    EXPECT_EQ(Get<RandomPowerUpComponent>()->PowerUps, nullptr) << "no entry: a list never made, so it never grants";
    // Without an entry the multiplier perk leaves the player alone, where the other upgradable
    // kinds add their component with zeros.
    EXPECT_EQ(Get<PlayerBoardConfigComponent>(), nullptr);
    EXPECT_EQ(Get<BoardMultiplierIncreaseComponent>(), nullptr);
}

TEST_F(PerkUseTest, GetOrAddPerksKeepTheirValuesWhenNoEntryApplies) {
    world.pool<BoardChargeForCoinsComponent>().add(player) = {7, 3, 21};
    // Level 0 lies below this perk's unlock level of 1, so no entry applies, and the component
    // already there must not be zeroed.
    Use(Ids::Ids_BoardChargeForCoins, 0, TestPerks());
    EXPECT_EQ(Get<BoardChargeForCoinsComponent>()->CoinsRequired, 7);
    EXPECT_EQ(Get<BoardChargeForCoinsComponent>()->CoinsCounted, 21);
    // At 5 the entry with 40 coins applies and replaces CoinsRequired. CoinsCounted stays, or
    // coins already turned into energy would be paid out again.
    Use(Ids::Ids_BoardChargeForCoins, 5, TestPerks());
    EXPECT_EQ(Get<BoardChargeForCoinsComponent>()->CoinsRequired, 40);
    EXPECT_EQ(Get<BoardChargeForCoinsComponent>()->CoinsCounted, 21) << "the count is the run's";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
