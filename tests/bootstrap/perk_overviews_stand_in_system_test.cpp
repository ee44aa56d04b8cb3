#include "bootstrap/perk_overviews_stand_in_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/gamedata/gamedata_json.hpp"
#include "pickups/model/boards/start_with_board_component.hpp"
#include "pickups/perks/player_perks_run_system.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/engine_harness.hpp"

namespace zarn::tubeway2 {
namespace {

TEST(PerkOverviewsStandInSystem, PlaysForItsSecondsOfGameTimeEachRun) {
    plat::ecs::World world;
    SharedData shared;
    const auto standIn = std::make_shared<PerkOverviewsStandInSystem>(1.0f);
    plat::ecs::Systems run(world, &shared);
    run.add(standIn);
    run.inject();
    EXPECT_TRUE(standIn->IsPlaying()) << "playing before the first run starts";
    run.init();
    const auto frame = [&](float delta) {
        shared.Time.Delta = delta;
        run.run();
        return standIn->IsPlaying();
    };
    // With a duration of 1 second the sums are 0.25, 0.25, 0.75 and 1.0, so the fourth frame ends
    // it. These fractions are exact in binary floats, so reaching the limit does not hang on
    // rounding.
    EXPECT_TRUE(frame(0.25f));
    EXPECT_TRUE(frame(0.0f)) << "paused";
    EXPECT_TRUE(frame(0.5f));
    EXPECT_FALSE(frame(0.25f));
    EXPECT_FALSE(frame(0.25f));

    run.destroy();  // the run is left
    EXPECT_TRUE(standIn->IsPlaying()) << "ready for the next run";
}

TEST(PerkOverviewsStandInSystem, RefusesADurationThatIsNotASpanOfTime) {
    EXPECT_NO_THROW(PerkOverviewsStandInSystem(0.0f));
    // NaN compares false with every number, so a plain check for seconds below zero would let it
    // through. It needs a case of its own, as does infinity, which would never run out.
    for (const float seconds : {-1.0f, std::nanf(""), std::numeric_limits<float>::infinity()})
        EXPECT_THROW(PerkOverviewsStandInSystem{seconds}, plat::ArgumentOutOfRangeException) << seconds;
}

// The stand-in with the perk system in either order: the perks apply once it has played.
TEST(PerkOverviewsStandInSystem, PerksApplyOnlyOnceItHasPlayedWhateverTheGroupOrder) {
    const auto perks =
        Gamedata::GamedataJson::Deserialize<Gamedata::PerksCollection>(R"({"startWithBoard": {"level": 1}})");
    Gamedata::DasherCollection dashers;
    dashers.Dashers.emplace_back().Perks = {common::DataTags::Perks::Ids_StartWithBoard};
    for (const bool standInFirst : {true, false}) {
        plat::testing::EngineHarness harness;
        plat::ecs::World world;
        SharedData shared;
        const plat::ecs::Entity player = world.new_entity();
        world.pool<PlayerReferencesComponent>().add(player);
        const auto standIn = std::make_shared<PerkOverviewsStandInSystem>(0.5f);
        const auto perkSystem = std::make_shared<PlayerPerksRunSystem>(common::Log::Null(), dashers, perks, standIn);
        plat::ecs::Systems run(world, &shared);
        if (standInFirst) run.add(standIn);
        run.add(perkSystem);
        if (!standInFirst) run.add(standIn);
        run.inject();
        run.init();
        int frames = 0;
        // The cap of 100 frames turns a perk that never arrives into a failed count instead of an
        // endless loop.
        while (!world.pool<StartWithBoardComponent>().has(player) && frames < 100) {
            shared.Time.Delta = 0.125f;
            run.run();
            harness.frame();
            ++frames;
        }
        EXPECT_EQ(frames, 4) << "half a second of 1/8 s frames; stand-in first " << standInFirst;
    }
}

}  // namespace
}  // namespace zarn::tubeway2
