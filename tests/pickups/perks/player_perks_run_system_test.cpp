// Perk activation after the run screen's presentation, once per player, and the forwarding of
// perk triggers to the run screen.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/log/log_channel_console.hpp"
#include "pickups/model/boards/start_with_board_component.hpp"
#include "pickups/model/events/show_perk_trigger_on_ui_event.hpp"
#include "pickups/model/perks/board_charge_for_coins_component.hpp"
#include "pickups/model/perks/board_charge_with_powerup_perk_component.hpp"
#include "pickups/model/perks/gain_board_energy_perk_component.hpp"
#include "pickups/model/perks/secret_star_doubler_perk_component.hpp"
#include "pickups/perks/perk_container.hpp"
#include "pickups/perks/perks_fixture.hpp"
#include "pickups/perks/player_perks_run_system.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Starts out playing, so a system that finds this screen holds the perks back until a test sets
// Playing to false.
struct ScriptedOverviews final : IPerkOverviewsUI {
    bool Playing = true;
    bool IsPlaying() const override { return Playing; }
};

// None of these unlocks above level 3 in TestPerks, so a dasher at level 3 gets all five.
const std::vector<std::int32_t> kPerks{Ids::Ids_BoardChargeForCoins, Ids::Ids_GainBoardEnergy,
                                       Ids::Ids_BoardChargeWithPowerup, Ids::Ids_SecretStarDoubler,
                                       Ids::Ids_StartWithBoard};

// Runs the system in a group against a real world and profile. Tests call Start once per run and
// Frame for each pass, then read components from the player and events from shared.
class PlayerPerksRunSystemTest : public ::testing::Test {
protected:
    // The icon map is reached through a static call and outlasts the fixture. Left in place, its
    // entries would leak into the next test, and one test stores a handle to a sprite local to its
    // body.
    ~PlayerPerksRunSystemTest() override { PerkContainer::PerkIconsMap().clear(); }

    // Sets the profile before init, because without a screen the perks are applied during init and
    // the level must be known by then. With withScreen false the finder is empty, rather than one
    // that returns null.
    void Start(std::vector<std::int32_t> perks, std::int32_t level, bool withScreen = true,
               Gamedata::PerksCollection collection = TestPerks()) {
        RunDasherAt(shared, level);
        system = std::make_shared<PlayerPerksRunSystem>(
            log, OneDasher(std::move(perks)), std::move(collection),
            withScreen ? PerkOverviewsFinder([this] { return overviews; }) : PerkOverviewsFinder());
        group = std::make_unique<plat::ecs::Systems>(world, &shared);
        group->add(system);
        group->inject();
        group->init();
    }
    // The run group's pass, then the engine's frame (which resumes the frame waits).
    void Frame() {
        // Cleared before the pass, not after it, so that events the pass pushes can still be read
        // once Frame has returned.
        shared.Events.ResetAll();
        group->run();
        harness.frame();
    }
    // The marker shows that the player was handled, not that it received a perk: it is also set at
    // level 0 and after failures.
    bool Applied() { return world.pool<PlayerPerksRunSystem::PerksInitialized>().has(player); }
    template <class T>
    bool Has() {
        return world.pool<T>().has(player);
    }

    plat::testing::EngineHarness harness;
    plat::testing::LogCapture console;
    common::Log log{std::make_shared<common::LogChannelConsole>("game", common::LogLevel::All)};
    // World and shared are declared before the group that works on them, so the group is destroyed
    // first.
    plat::ecs::World world;
    SharedData shared;
    std::shared_ptr<ScriptedOverviews> overviews = std::make_shared<ScriptedOverviews>();
    std::shared_ptr<PlayerPerksRunSystem> system;
    std::unique_ptr<plat::ecs::Systems> group;
    // The initializer uses world, so this member must stay declared after it. The entity starts
    // with just the one component.
    plat::ecs::Entity player = [this] {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<PlayerReferencesComponent>().add(e);
        return e;
    }();
};

TEST_F(PlayerPerksRunSystemTest, PerksApplyOnceThePresentationHasEndedAndOnlyOnce) {
    Start(kPerks, 3);
    for (int frame = 0; frame < 5; ++frame) Frame();
    EXPECT_FALSE(Has<BoardChargeForCoinsComponent>()) << "not while the perks are being presented";
    EXPECT_FALSE(Applied());

    // The finder returns this same object, so the waiting system sees the change and finishes
    // within the next frame.
    overviews->Playing = false;
    Frame();
    ASSERT_TRUE(Applied());
    // The tuning asks for 60 coins from level 1, 50 from level 3 and 40 from level 5, so the
    // number tells which entry was picked.
    EXPECT_EQ(world.pool<BoardChargeForCoinsComponent>().get(player).CoinsRequired, 50) << "the level-3 entry";
    EXPECT_TRUE(Has<GainBoardEnergyPerkComponent>());
    EXPECT_TRUE(Has<BoardChargeWithPowerupPerkComponent>());
    EXPECT_TRUE(Has<SecretStarDoublerPerkComponent>());
    EXPECT_TRUE(Has<StartWithBoardComponent>());

    // Starts the same system again with the marker still on the player. Adding the energy perk's
    // component twice is an error, so a second activation would show in the count below.
    group->init();  // the next run
    Frame();
    EXPECT_EQ(console.count(plat::LogSeverity::Error), 0u) << "the applied player is not given its perks again";
}

TEST_F(PlayerPerksRunSystemTest, PerksBelowTheirUnlockLevelAreNotUsed) {
    struct Case {
        std::int32_t level;
        bool coins, star, board;  // unlocked from 1, 3 and 2
    };
    // Each row gives a level and the perks expected at it. Level 2 reaches the coin perk (1) and
    // the board perk (2) but not the star perk (3).
    for (const Case c : {Case{0, false, false, false}, Case{2, true, false, true}, Case{3, true, true, true}}) {
        // The player is reused from row to row. A marker left from the last row would keep the
        // perks from being applied, and a leftover component would pass for one just granted.
        world.pool<PlayerPerksRunSystem::PerksInitialized>().del(player);
        world.pool<BoardChargeForCoinsComponent>().del(player);
        world.pool<SecretStarDoublerPerkComponent>().del(player);
        world.pool<StartWithBoardComponent>().del(player);
        // Without a screen the perks are applied inside Start, so no frame is needed before the
        // checks.
        Start({Ids::Ids_BoardChargeForCoins, Ids::Ids_SecretStarDoubler, Ids::Ids_StartWithBoard}, c.level, false);
        EXPECT_TRUE(Applied());
        EXPECT_EQ(Has<BoardChargeForCoinsComponent>(), c.coins) << "level " << c.level;
        EXPECT_EQ(Has<SecretStarDoublerPerkComponent>(), c.star) << "level " << c.level;
        EXPECT_EQ(Has<StartWithBoardComponent>(), c.board) << "level " << c.level;
    }
}

TEST_F(PlayerPerksRunSystemTest, AFailingPerkIsLoggedAndTheOthersStillApply) {
    Gamedata::PerksCollection perks = TestPerks();
    // Takes away the record the coin perk reads its numbers from, which makes that perk fail.
    perks.BoardChargeForCoin.reset();
    world.pool<GainBoardEnergyPerkComponent>().add(player);  // a second add of this perk fails
    // The order matters: two failing perks and an unknown id stand before or between, and the star
    // perk comes last, so it is applied only if the loop goes on past them.
    Start({Ids::Ids_BoardChargeForCoins, 12345, Ids::Ids_GainBoardEnergy, Ids::Ids_SecretStarDoubler}, 3, false, perks);
    EXPECT_TRUE(Applied()) << "the player is marked although two perks failed";
    EXPECT_TRUE(Has<SecretStarDoublerPerkComponent>()) << "the perk after the failing ones";
    EXPECT_FALSE(Has<BoardChargeForCoinsComponent>());
    // One error for the coin perk without a record and one for the energy perk already on the
    // player; the unknown id adds none.
    EXPECT_EQ(console.count(plat::LogSeverity::Error), 2u);
    EXPECT_TRUE(console.contains("The perk Board Charge For Coin of the dasher"));
    EXPECT_TRUE(console.contains("\"boardChargeForCoin\"")) << "the cause is named";
    EXPECT_FALSE(console.contains("12345")) << "an unknown id is skipped quietly here; preparing warns of it";
}

TEST_F(PlayerPerksRunSystemTest, WithoutARunScreenThePerksApplyAtOnceWithAWarning) {
    Start(kPerks, 3, false);
    EXPECT_TRUE(Applied()) << "applied while the run state starts";
    EXPECT_TRUE(console.contains("There is no run screen to present the perks"));
    // The task has already finished when Start returns, with no frame run in between.
    EXPECT_TRUE(system->Activation().is_succeeded());
}

TEST_F(PlayerPerksRunSystemTest, TriggersReachTheRunScreenOnTheNextPassInPushOrderWithTheirIcons) {
    Start({}, 1, false);
    plat::Sprite icon;
    PerkContainer::PerkIconsMap().emplace(Ids::Ids_MagnetOnBoard, plat::Handle<plat::Sprite>(icon));
    // This entity has no PlayerReferencesComponent, yet its trigger is expected below: buffers are
    // forwarded from whichever entity carries one.
    const plat::ecs::Entity other = world.new_entity();
    // The pass of this frame is over before the triggers are pushed, so they have to wait for the
    // next one.
    Frame();
    // Pushed by perk systems later in the frame.
    auto& events = world.pool<PerkTriggeredEvents>();
    // The buffer is added once and then fetched for the second push, which keeps both triggers in
    // one buffer in push order.
    events.add(player).Push(PerkTriggeredEvent{Ids::Ids_MagnetOnBoard});
    events.get(player).Push(PerkTriggeredEvent{Ids::Ids_BoardMultiplierIncrease});
    events.add(other).Push(PerkTriggeredEvent{Ids::Ids_SecretStarDoubler});
    EXPECT_EQ(shared.Events.All<ShowPerkTriggerOnUIEvent>().Count(), 0);

    Frame();
    std::vector<ShowPerkTriggerOnUIEvent> shown;
    // Copied out, because the next Frame clears the events.
    for (const ShowPerkTriggerOnUIEvent& e : shared.Events.All<ShowPerkTriggerOnUIEvent>()) shown.push_back(e);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].PerkDataTag, Ids::Ids_MagnetOnBoard);
    // Compares addresses: the event must lead to the very sprite that was put in the map.
    EXPECT_EQ(shown[0].Icon.try_get(), &icon);
    EXPECT_EQ(shown[1].PerkDataTag, Ids::Ids_BoardMultiplierIncrease);
    EXPECT_FALSE(shown[1].Icon) << "a perk without an icon is still shown";
    EXPECT_EQ(shown[2].PerkDataTag, Ids::Ids_SecretStarDoubler);
    EXPECT_EQ(events.count(), 0) << "every buffer is removed once forwarded";
    // With the buffers gone, another pass has nothing to forward, so no trigger is shown twice.
    Frame();
    EXPECT_EQ(shared.Events.All<ShowPerkTriggerOnUIEvent>().Count(), 0);
}

TEST_F(PlayerPerksRunSystemTest, ASystemGoneBeforeThePresentationEndedAppliesNothing) {
    Start(kPerks, 3);
    Frame();
    // A copy of the task, so that its outcome can be read after the system is gone.
    const plat::async::Task<> activation = system->Activation();
    // The group and the fixture each own the system, so both must let go before it is destroyed.
    group.reset();
    system.reset();
    // Ends the presentation only now. A wait still alive would apply the perks in the two frames
    // that follow.
    overviews->Playing = false;
    harness.frames(2);
    EXPECT_TRUE(activation.is_canceled());
    EXPECT_FALSE(Applied());
}

}  // namespace
}  // namespace zarn::tubeway2::testing
