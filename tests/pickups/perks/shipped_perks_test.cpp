// The shipped perks: every perk a shipped dasher lists has its overview and icon, and is
// prepared and applied in a run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "core/log/log_channel_console.hpp"
#include "pickups/perks/perk_container.hpp"
#include "pickups/perks/perks_fixture.hpp"
#include "pickups/perks/player_perks_run_system.hpp"
#include "pickups/perks/player_prepare_perks_system.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::tubeway2::testing {
namespace {

namespace fs = std::filesystem;

// ZARN_SOURCE_DIR comes from the build, so the content is found whatever the working directory is.
const fs::path kContent = fs::path(ZARN_SOURCE_DIR) / "content";

// Reads in binary mode, so the text arrives without newline translation. A file that cannot be
// opened is reported as a failure but still yields an empty string, and the caller goes on with
// it.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Begins in the playing state, so no perk is applied until the test ends the presentation.
struct Overviews final : IPerkOverviewsUI {
    bool Playing = true;
    bool IsPlaying() const override { return Playing; }
};

// Puts the shipped catalog documents and gamedata behind the same systems the game uses, so a
// mismatch between the two sets of files fails here.
class ShippedPerksTest : public ::testing::Test {
protected:
    // The documents go in before the load, as the reference config is looked up among them.
    // Failures are recorded with EXPECT because ASSERT cannot be used in a constructor.
    ShippedPerksTest() {
        for (const char* file :
             {"configs/perk_references.json", "perks/perk_overviews.json", "sprites/perk_icons.json"}) {
            const fs::path path = kContent / "catalog" / "game" / file;
            EXPECT_TRUE(harness.catalog().add_document(ReadText(path), path.string()).empty()) << file;
        }
        referencesLoad =
            harness.catalog().load<PerkReferenceConfig>(plat::AssetKey("95efa07263a24c899f1a7c80cf7b3611"));
        // Waits for the load, so the tests can use the pointer directly. They check it for null
        // first, and it is used only while the handle is held.
        references = referencesLoad.wait_for_completion();
    }
    ~ShippedPerksTest() override {
        PerkContainer::PerkIconsMap().clear();
        referencesLoad.release();
    }

    // The two collections below read from this path in their initializers, so it must stay
    // declared before them.
    const fs::path gamedata = kContent / "package" / "citadel" / "gamedata";
    const Gamedata::DasherCollection dashers =
        Gamedata::GamedataJson::Deserialize<Gamedata::DasherCollection>(ReadText(gamedata / "dashers.json"));
    const Gamedata::PerksCollection perks =
        Gamedata::GamedataJson::Deserialize<Gamedata::PerksCollection>(ReadText(gamedata / "perks.json"));

    plat::testing::EngineHarness harness{PerksHarnessOptions()};
    plat::testing::LogCapture console;
    common::Log log{std::make_shared<common::LogChannelConsole>("game", common::LogLevel::All)};
    plat::LoadHandle<PerkReferenceConfig> referencesLoad;
    PerkReferenceConfig* references = nullptr;
};

TEST_F(ShippedPerksTest, EachShippedPerkHasOneOverviewWhoseIconIsItsOwn) {
    ASSERT_NE(references, nullptr) << referencesLoad.error();
    EXPECT_TRUE(references->Problems().empty());
    // Sets, because several dashers may list the same perk and it should count once.
    std::set<std::int32_t> listed;
    for (const Gamedata::Dasher& dasher : dashers.Dashers) listed.insert(dasher.Perks.begin(), dasher.Perks.end());
    std::set<std::int32_t> referenced;
    for (const auto& entry : references->PerkOverviews) referenced.insert(entry.DataTag);
    // Equality works both ways: it fails on a listed perk without an overview and on an overview
    // for a perk no dasher lists.
    EXPECT_EQ(referenced, listed) << "one overview per perk the dashers list";
    for (const std::int32_t id : listed) {
        const Perks::IPerk* perk = PerkContainer::TryGetValue(id);
        // Stops here on an id without a perk, since the next check dereferences the pointer.
        ASSERT_NE(perk, nullptr) << "the dashers list perk " << id;
        EXPECT_GE(perk->UnlockLevel(perks), 1) << perk->ToString() << ": every shipped perk has its record";
    }
}

TEST_F(ShippedPerksTest, EveryDashersPerksArePreparedAndAppliedAfterTheOverviewAtEachLevel) {
    ASSERT_NE(references, nullptr);
    for (const Gamedata::Dasher& dasher : dashers.Dashers) {
        for (const std::int32_t level : {1, 6}) {
            // World and profile are new for each dasher and level, so no marker or perk component
            // carries over. The icon map is shared, and is emptied at the end of each round
            // instead.
            plat::ecs::World world;
            SharedData shared;
            RunDasherAt(shared, level, dasher.DataTag);
            const plat::ecs::Entity player = world.new_entity();
            world.pool<PlayerReferencesComponent>().add(player);
            const auto overviews = std::make_shared<Overviews>();
            const auto prepare = std::make_shared<PlayerPreparePerksSystem>(log, dashers, references);
            // The finder holds its own share of the overviews object, and the test keeps another
            // to end the presentation.
            const auto apply =
                std::make_shared<PlayerPerksRunSystem>(log, dashers, perks, [overviews] { return overviews; });
            // Loading and applying run in separate groups, and this one is kept until the run has
            // been checked because destroying it releases the icons.
            plat::ecs::Systems homeToRun(world, &shared);
            homeToRun.add(prepare);
            homeToRun.inject();
            const plat::async::Task<> load = prepare->Load(homeToRun);
            ASSERT_TRUE(harness.complete(load));
            ASSERT_TRUE(load.is_succeeded()) << plat::message_of(load.exception());
            // Locked perks are counted too: there must be one icon for each perk the dasher lists,
            // at level 1 as at level 6.
            EXPECT_EQ(PerkContainer::PerkIconsMap().size(), dasher.Perks.size()) << "dasher " << dasher.DataTag;
            for (const std::int32_t id : dasher.Perks) EXPECT_TRUE(PerkContainer::PerkIconsMap().at(id)) << id;

            plat::ecs::Systems run(world, &shared);
            run.add(apply);
            run.inject();
            run.init();
            // Only engine frames pass here, without run(): the wait started by init is resumed by
            // the frames themselves.
            harness.frames(3);
            // The one component is the PlayerReferencesComponent added above.
            EXPECT_EQ(world.component_count(player), 1) << "nothing before the overview has ended";
            overviews->Playing = false;
            harness.frame();
            ASSERT_TRUE(world.pool<PlayerPerksRunSystem::PerksInitialized>().has(player));
            // Each unlocked perk adds at least one component of its own.
            int unlocked = 0;
            // Each true adds 1, giving the number of perks the dasher may use at this level.
            for (const std::int32_t id : dasher.Perks)
                unlocked += PerkContainer::TryGetValue(id)->IsUnlocked(perks, level);
            // Also holds at level 1, so each shipped dasher needs a perk that is usable from the
            // start.
            EXPECT_GT(unlocked, 0);
            // The 2 stands for PlayerReferencesComponent and the PerksInitialized marker. With
            // three unlocked perks, for example, at least 5 components are expected; a perk may
            // add more than one.
            EXPECT_GE(world.component_count(player), 2 + unlocked)
                << "dasher " << dasher.DataTag << " at level " << level;
            homeToRun.destroy();
            EXPECT_TRUE(PerkContainer::PerkIconsMap().empty());
        }
    }
    // The capture spans all rounds, so a single warning or error for any dasher at either level
    // fails the test.
    EXPECT_EQ(console.count(plat::LogSeverity::Warning), 0u);
    EXPECT_EQ(console.count(plat::LogSeverity::Error), 0u);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
