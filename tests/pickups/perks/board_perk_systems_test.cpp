// The board perks: energy on a timer, coins to energy, an extra board from power-up distance,
// the magnet and the multiplier shown when a ride starts.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/tags/data_tags.hpp"
#include "pickups/model/events/add_extra_board_event.hpp"
#include "pickups/model/events/board_charge_pickuped_up.hpp"
#include "pickups/perks/board_charge_for_coins_system.hpp"
#include "pickups/perks/board_charge_with_powerup_perk_system.hpp"
#include "pickups/perks/board_increase_multiplier_perk_system.hpp"
#include "pickups/perks/gain_board_energy_perk_system.hpp"
#include "pickups/perks/magnet_on_board_perk_system.hpp"
#include "platform/ecs/systems.hpp"
#include "player/model/events/position_changed_event.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Ids = common::DataTags::Perks;

// The board perk systems in their group order, over one player.
class BoardPerksTest : public ::testing::Test {
protected:
    // inject and init run once, after all systems are added and before the first frame. The player
    // gets its references only after init, so the systems have to find it while running.
    BoardPerksTest() {
        group.add(std::make_shared<MagnetOnBoardPerkSystem>());
        group.add(std::make_shared<BoardChargeForCoinsSystem>());
        group.add(std::make_shared<BoardIncreaseMultiplierPerkSystem>());
        group.add(std::make_shared<BoardChargeWithPowerupPerkSystem>());
        group.add(std::make_shared<GainBoardEnergyPerkSystem>());
        group.inject();
        group.init();
        world.pool<PlayerReferencesComponent>().add(player);
    }

    // One frame; what the perks pushed stays readable until the next.
    void Frame(float total = 0.0f, std::vector<float> moves = {}) {
        // The old events go before the moves are pushed, or this frame's moves would be lost with
        // them. total is the game clock itself and not a step: the same total twice means that no
        // time passed.
        shared.Events.ResetAll();
        shared.Time.Total = total;
        for (const float z : moves) shared.Events.Push(PositionChangedEvent{plat::Vec3(0.0f, 0.0f, z)});
        group.run();
    }
    // One entry per event, so a grant of 20 in one piece reads {20} and not {10, 10}.
    std::vector<std::int32_t> Energy() const {
        std::vector<std::int32_t> out;
        for (const BoardChargePickupedUp& e : shared.Events.All<BoardChargePickupedUp>()) out.push_back(e.Amount);
        return out;
    }
    // Reading takes the triggers away: ResetAll in Frame covers the shared events, not this
    // component on the player, so without del a later check could see earlier triggers again. The
    // tags are copied out first, as the buffer is gone after del.
    std::vector<common::DataTag> TakeTriggers() {
        std::vector<common::DataTag> out;
        if (auto* buffer = world.pool<PerkTriggeredEvents>().try_get(player)) {
            for (const PerkTriggeredEvent& e : buffer->All()) out.push_back(e.PerkDataTag);
            world.pool<PerkTriggeredEvents>().del(player);
        }
        return out;
    }
    // Adds the ride only when it is missing, so a test can change the state of the same ride.
    void RideWas(BoardState last) {
        auto& ride = world.pool<PlayerBoardRideComponent>();
        if (!ride.has(player)) ride.add(player);
        ride.get(player).LastState = last;
    }

    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group{world, &shared};
    plat::ecs::Entity player = world.new_entity();
};

TEST_F(BoardPerksTest, EnergyOverTimeGrantsEveryIntervalOfGameTimeAndNotWhilePaused) {
    // 10 energy every 5 s. The timer starts at the first frame's 1.0 and not at 0, or the 5.9 step
    // would already grant; the first grants fall at 6 and 11. The 89 s up to 100 hold 17 whole
    // intervals but yield one grant, and the next is due at 105.
    world.pool<GainBoardEnergyPerkComponent>().add(player) = {10, 5.0f, 0.0f};
    struct Step {
        float total;
        std::vector<std::int32_t> energy;
    };
    // One case per row (clang-format would pack the rows into columns).
    // clang-format off
    const Step steps[] = {
        {1.0f, {}},        // the timer starts
        {5.9f, {}},
        {6.0f, {10}},
        {6.0f, {}},        // paused: the clock stands still
        {6.0f, {}},
        {10.9f, {}},
        {11.0f, {10}},
        {100.0f, {10}},    // a long frame grants once and restarts from it
        {104.0f, {}},
        {105.0f, {10}},
    };
    // clang-format on
    for (const Step& step : steps) {
        Frame(step.total);
        EXPECT_EQ(Energy(), step.energy) << "at " << step.total << " s";
        EXPECT_EQ(TakeTriggers().size(), step.energy.size()) << "at " << step.total << " s";
    }
}

TEST_F(BoardPerksTest, EnergyOverTimeEndsWithTheRun) {
    world.pool<GainBoardEnergyPerkComponent>().add(player) = {10, 5.0f, 0.0f};
    group.destroy();
    EXPECT_FALSE(world.pool<GainBoardEnergyPerkComponent>().has(player));
}

TEST_F(BoardPerksTest, CoinsTurnIntoEnergyInWholeLotsAndTheRestCarries) {
    world.pool<BoardChargeForCoinsComponent>().add(player) = {50, 10, 0};
    struct Step {
        std::int32_t coins;
        std::vector<std::int32_t> energy;
        std::int32_t counted;
    };
    // Coins is the run's total and CoinsCounted the part already turned into energy. 120 holds two
    // lots of 50: one event of 20, 100 counted, 20 left over. 149 leaves 49, one short, and 150
    // completes the next lot.
    for (const Step& step : {Step{49, {}, 0}, Step{120, {20}, 100}, Step{149, {}, 100}, Step{150, {10}, 150}}) {
        shared.Run->Coins = step.coins;
        Frame();
        EXPECT_EQ(Energy(), step.energy) << step.coins << " coins";
        EXPECT_EQ(world.pool<BoardChargeForCoinsComponent>().get(player).CoinsCounted, step.counted);
        EXPECT_EQ(TakeTriggers(), step.energy.empty() ? std::vector<common::DataTag>{}
                                                      : std::vector<common::DataTag>{Ids::Ids_BoardChargeForCoins});
    }
}

TEST_F(BoardPerksTest, ACoinPerkWithoutCoinsRequiredNeverGrants) {
    // With a lot size of 0 the 500 coins hold no definite number of lots, so no grant can be
    // worked out.
    world.pool<BoardChargeForCoinsComponent>().add(player) = {0, 10, 0};
    shared.Run->Coins = 500;
    Frame();
    EXPECT_TRUE(Energy().empty());
    EXPECT_TRUE(TakeTriggers().empty());
}

TEST_F(BoardPerksTest, DistanceUnderAPowerUpEarnsAnExtraBoardThatRestartsTheCountOnceUsed) {
    world.pool<BoardChargeWithPowerupPerkComponent>().add(player).Units = 300;
    const auto count = [&] { return world.pool<BoardChargeWithPowerupPerkComponent>().get(player).CurrentUnits; };
    // Counts the current frame's events only, since Frame resets them.
    const auto extraBoards = [&] { return shared.Events.All<AddExtraBoardEvent>().Count(); };

    Frame(0.0f, {100.0f});
    EXPECT_EQ(count(), 0.0f) << "no power-up runs";
    world.pool<PlayerMagnetComponent>().add(player).DurationLeft = 10.0f;
    // 100 - 150 would be -50; moving back leaves no debt that later distance has to pay off first.
    Frame(0.0f, {100.0f, -150.0f});
    EXPECT_EQ(count(), 0.0f) << "clamped at 0";
    // The moves add up within a frame and across frames: 120 + 80 + 90 = 290. The 25 after that
    // makes 315, cut to 300, which earns the board.
    Frame(0.0f, {120.0f, 80.0f});
    Frame(0.0f, {90.0f});
    EXPECT_EQ(count(), 290.0f);
    EXPECT_EQ(extraBoards(), 0);
    Frame(0.0f, {25.0f});
    EXPECT_EQ(count(), 300.0f) << "clamped at Units";
    ASSERT_EQ(extraBoards(), 1);
    for (const AddExtraBoardEvent& e : shared.Events.All<AddExtraBoardEvent>())
        EXPECT_TRUE(e.Activate) << "used at once";
    EXPECT_TRUE(world.pool<PlayerExtraBoardOnExpireComponent>().has(player));
    EXPECT_EQ(TakeTriggers(), std::vector<common::DataTag>{Ids::Ids_BoardChargeWithPowerup});

    for (int i = 0; i < 3; ++i) Frame(0.0f, {100.0f});
    EXPECT_EQ(count(), 300.0f) << "full while the extra board is held";
    EXPECT_EQ(extraBoards(), 0);
    // With the magnet run out, the missing PlayerExtraBoardOnExpireComponent alone restarts the
    // full count. The 100 moved in that frame is not counted.
    world.pool<PlayerMagnetComponent>().get(player).DurationLeft = 0.0f;
    world.pool<PlayerExtraBoardOnExpireComponent>().del(player);  // the charge used it
    Frame(0.0f, {100.0f});
    EXPECT_EQ(count(), 0.0f) << "restarts although no power-up runs";
    world.pool<PlayerCoinDoublerComponent>().add(player).DurationLeft = 1.0f;
    Frame(0.0f, {100.0f});
    EXPECT_EQ(count(), 100.0f) << "a coin doubler powers it too";
}

TEST_F(BoardPerksTest, ARideThatStartedRequestsTheMagnetOnceAndShowsBothBoardPerks) {
    world.pool<MagnetOnBoardPerkComponent>().add(player);
    world.pool<BoardMultiplierIncreaseComponent>().add(player);
    RideWas(BoardState::Riding);
    Frame();
    EXPECT_FALSE(world.pool<MagnetActivateComponent>().has(player));
    EXPECT_TRUE(TakeTriggers().empty());

    // The pending request must not get in the way of the perk's own: one request remains, and both
    // perks still report their trigger.
    world.pool<MagnetActivateComponent>().add(player);  // a magnet pickup's request is pending
    RideWas(BoardState::Activated);
    Frame();
    EXPECT_TRUE(world.pool<MagnetActivateComponent>().has(player));
    EXPECT_EQ(TakeTriggers(), (std::vector<common::DataTag>{Ids::Ids_MagnetOnBoard, Ids::Ids_BoardMultiplierIncrease}));

    // LastState is still Activated, so the perk goes by the state it finds in the frame and not by
    // a change of it.
    world.pool<MagnetActivateComponent>().del(player);
    Frame();
    EXPECT_TRUE(world.pool<MagnetActivateComponent>().has(player)) << "the next activation requests it again";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
