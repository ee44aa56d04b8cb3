// Preparing the perk icons on the way into a run, and releasing them after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/log/log_channel_console.hpp"
#include "pickups/perks/perk_container.hpp"
#include "pickups/perks/perks_fixture.hpp"
#include "pickups/perks/player_prepare_perks_system.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Overviews for the coin and star perks (one of them twice over) and their icons.
constexpr std::string_view kOverviews = R"([
  {"guid": "00000000000000000000000000000a01", "type": "Sprite", "name": "IconCoins", "data": {"texture": "t"}},
  {"guid": "00000000000000000000000000000a02", "type": "Sprite", "name": "IconStar", "data": {"texture": "t"}},
  {"guid": "00000000000000000000000000000b01", "type": "PerkOverview", "name": "OverviewCoins",
   "data": {"Icon": {"asset": "00000000000000000000000000000a01"}, "DataTag": 2035852288}},
  {"guid": "00000000000000000000000000000b02", "type": "PerkOverview", "name": "OverviewStar",
   "data": {"Icon": {"asset": "00000000000000000000000000000a02"}, "DataTag": 1527177509}},
  {"guid": "00000000000000000000000000000b03", "type": "PerkOverview", "name": "OverviewStarAgain",
   "data": {"Icon": {"asset": "00000000000000000000000000000a02"}, "DataTag": 1527177509}}
])";

// Loads perk icons from an in-memory catalog through the system under test. Load builds a new
// system and group each time; the helpers then look at the icon map and at the catalog's reference
// counts to see what is held.
class PlayerPreparePerksSystemTest : public ::testing::Test {
protected:
    PlayerPreparePerksSystemTest() {
        harness.catalog().add_document(kOverviews, "overviews.json");
        // The third entry is filed under the board perk, but its overview carries the star perk's
        // tag. The clash appears only when a dasher lists both perks.
        config.PerkOverviews = {Entry(Ids::Ids_BoardChargeForCoins, "b01"), Entry(Ids::Ids_SecretStarDoubler, "b02"),
                                Entry(Ids::Ids_StartWithBoard, "b03")};
        // Level 1 is below the star perk's unlock level of 3, so these tests also prepare a perk
        // the dasher cannot use yet.
        RunDasherAt(shared, 1);
    }
    // The map outlives the fixture, and a test whose group is not destroyed would leave its icons
    // to the next one.
    ~PlayerPreparePerksSystemTest() override { PerkContainer::PerkIconsMap().clear(); }

    // guidEnd completes the shared run of zeros to a guid of kOverviews: "b01" names
    // OverviewCoins. An end that no document uses gives a key that fails to load.
    static PerkReferenceConfig::OverviewAssetInfo Entry(common::DataTag tag, std::string guidEnd) {
        return {tag, plat::AssetReference<Perks::PerkOverview>("00000000000000000000000000000" + guidEnd)};
    }
    // The load step as the HomeToRun state runs it; true when it succeeded.
    bool Load(std::vector<std::int32_t> perks, const PerkReferenceConfig* references) {
        // Replaces the last system without destroying its group through destroy(), so a second
        // Load in one test behaves like a game that was left without tear-down.
        system = std::make_shared<PlayerPreparePerksSystem>(log, OneDasher(std::move(perks)), references);
        group = std::make_unique<plat::ecs::Systems>(world, &shared);
        group->add(system);
        group->inject();
        const plat::async::Task<> load = system->Load(*group);
        // The harness drives the load until it is done; a failed load still counts as completed,
        // and its outcome is read afterwards.
        EXPECT_TRUE(harness.complete(load));
        // Only a failure writes the text; a later success leaves it as it was.
        if (const std::exception_ptr failure = load.exception()) failureText = plat::message_of(failure);
        return load.is_succeeded();
    }
    // Lets a test see whether an overview is still held: 1 while loaded by one system, 0 once
    // released.
    int References(std::string_view guidEnd) {
        return harness.catalog().reference_count(
            plat::AssetKey("00000000000000000000000000000" + std::string(guidEnd)));
    }
    // Gives nullptr for a tag without an entry, so that tests can check presence and identity with
    // one call.
    const plat::Sprite* Icon(common::DataTag tag) {
        const auto found = PerkContainer::PerkIconsMap().find(tag);
        return found == PerkContainer::PerkIconsMap().end() ? nullptr : found->second.try_get();
    }

    // The options register the types that the overview documents are read into; a default harness
    // would not have them from here.
    plat::testing::EngineHarness harness{PerksHarnessOptions()};
    plat::testing::LogCapture console;
    common::Log log{std::make_shared<common::LogChannelConsole>("game", common::LogLevel::All)};
    plat::ecs::World world;
    SharedData shared;
    // The system receives only a pointer to this, so it is declared before the system and outlives
    // it.
    PerkReferenceConfig config;
    std::shared_ptr<PlayerPreparePerksSystem> system;
    std::unique_ptr<plat::ecs::Systems> group;
    std::string failureText;
};

TEST_F(PlayerPreparePerksSystemTest, LoadsTheIconOfEachOfTheDashersPerksAndReleasesThemOnce) {
    // The star perk comes first here but second in the config, so the order checked below can only
    // be the dasher's.
    ASSERT_TRUE(Load({Ids::Ids_SecretStarDoubler, Ids::Ids_BoardChargeForCoins}, &config)) << "locked perks too";
    ASSERT_EQ(system->LoadedOverviews().size(), 2u);
    EXPECT_EQ(system->LoadedOverviews()[0].result()->name(), "OverviewStar") << "in the dasher's order";
    ASSERT_NE(Icon(Ids::Ids_BoardChargeForCoins), nullptr);
    EXPECT_EQ(Icon(Ids::Ids_BoardChargeForCoins)->name(), "IconCoins");
    EXPECT_EQ(Icon(Ids::Ids_SecretStarDoubler)->name(), "IconStar");
    EXPECT_EQ(PerkContainer::PerkIconsMap().size(), 2u);
    EXPECT_EQ(References("b01"), 1);

    // One call must give back both things the load took: the entries in the shared icon map and
    // the references on the overviews.
    group->destroy();
    EXPECT_TRUE(PerkContainer::PerkIconsMap().empty());
    EXPECT_EQ(References("b01"), 0);
    EXPECT_EQ(References("b02"), 0);
    // A second release has to find nothing left, or the overview would be given back twice.
    system->ClearLoadedOverviews();
    EXPECT_EQ(References("b01"), 0) << "released once";
}

TEST_F(PlayerPreparePerksSystemTest, ALoadAfterAGameLeftWithoutItsTearDownReplacesTheIcons) {
    ASSERT_TRUE(Load({Ids::Ids_SecretStarDoubler}, &config));
    // This copy keeps the first system alive through the next Load. Its star icon is therefore
    // still in the map when the second load brings the same tag.
    const auto firstGame = system;  // still alive, as a game left in RunOver
    ASSERT_TRUE(Load({Ids::Ids_SecretStarDoubler, Ids::Ids_BoardChargeForCoins}, &config)) << failureText;
    // The leftover star entry is replaced instead of being taken for a duplicate; with the coin
    // icon that makes two.
    EXPECT_EQ(PerkContainer::PerkIconsMap().size(), 2u);
    EXPECT_EQ(Icon(Ids::Ids_SecretStarDoubler)->name(), "IconStar");
}

TEST_F(PlayerPreparePerksSystemTest, AnUnknownPerkIdOrAPerkWithoutOverviewIsSkippedWithAWarning) {
    // Leaves the coin perk known but without an overview, a different case from the unknown id
    // 98765. Each is expected to give one warning.
    config.PerkOverviews.erase(config.PerkOverviews.begin());  // the coin perk's
    // The star perk stands last, so its icon shows that the two skipped ids did not end the loop.
    ASSERT_TRUE(Load({98765, Ids::Ids_BoardChargeForCoins, Ids::Ids_SecretStarDoubler}, &config))
        << "new gamedata does not block the run";
    EXPECT_EQ(console.count(plat::LogSeverity::Warning), 2u);
    EXPECT_TRUE(console.contains("lists the perk 98765, which this version does not know"));
    EXPECT_TRUE(console.contains("The perk Board Charge For Coin has no overview"));
    EXPECT_EQ(Icon(Ids::Ids_BoardChargeForCoins), nullptr);
    EXPECT_NE(Icon(Ids::Ids_SecretStarDoubler), nullptr) << "the others still get theirs";
}

TEST_F(PlayerPreparePerksSystemTest, WithoutPerkReferencesNoPerkGetsAnIcon) {
    // Null references are a supported input: the load succeeds with a single warning and an empty
    // map.
    ASSERT_TRUE(Load({Ids::Ids_BoardChargeForCoins}, nullptr));
    EXPECT_TRUE(PerkContainer::PerkIconsMap().empty());
    EXPECT_EQ(console.count(plat::LogSeverity::Warning), 1u);
}

TEST_F(PlayerPreparePerksSystemTest, TwoOverviewsWithOneTagFailTheLoadAndKeepNothing) {
    // Two different perks are listed, but b02 and b03 both carry the star tag, so the second
    // cannot get an entry of its own.
    EXPECT_FALSE(Load({Ids::Ids_SecretStarDoubler, Ids::Ids_StartWithBoard}, &config));
    EXPECT_NE(failureText.find("OverviewStarAgain"), std::string::npos) << failureText;
    // The first overview was fine by itself, yet its icon must not stay: a failed load leaves no
    // part of its work behind.
    EXPECT_TRUE(PerkContainer::PerkIconsMap().empty());
    EXPECT_TRUE(system->LoadedOverviews().empty());
    // Both overviews existed and could be loaded, so both counts must have come back to 0.
    EXPECT_EQ(References("b02"), 0);
    EXPECT_EQ(References("b03"), 0);
}

TEST_F(PlayerPreparePerksSystemTest, AnOverviewThatDoesNotLoadFailsTheLoadAndReleasesTheOthers) {
    // No document has this guid. The coin overview beside it does load, which is what makes the
    // release check below meaningful.
    config.PerkOverviews.push_back(Entry(Ids::Ids_MagnetOnBoard, "fff"));
    EXPECT_FALSE(Load({Ids::Ids_BoardChargeForCoins, Ids::Ids_MagnetOnBoard}, &config));
    EXPECT_NE(failureText.find("00000000000000000000000000000fff"), std::string::npos) << failureText;
    EXPECT_TRUE(PerkContainer::PerkIconsMap().empty());
    EXPECT_EQ(References("b01"), 0);
}

TEST(PerkReferenceConfig, TheContentCheckNamesAnEntryWithoutAssetAndARepeatedPerk) {
    PerkReferenceConfig config;
    // The two entries for one perk name different assets, so the repeat is recognised by the tag
    // and not by the asset.
    config.PerkOverviews = {{Ids::Ids_RandomPowerUp, plat::AssetReference<Perks::PerkOverview>("0123")},
                            {Ids::Ids_GainBoardEnergy, {}},
                            {Ids::Ids_RandomPowerUp, plat::AssetReference<Perks::PerkOverview>("4567")}};
    const std::vector<std::string> problems = config.Problems();
    ASSERT_EQ(problems.size(), 2u);
    // Problems follow the order of the entries: the second lacks an asset, the third repeats the
    // first.
    EXPECT_EQ(problems[0], "the overview of perk DataTag(148549760) names no asset");
    EXPECT_EQ(problems[1], "perk DataTag(-563168342) has two overviews; only the first is ever loaded");
}

}  // namespace
}  // namespace zarn::tubeway2::testing
