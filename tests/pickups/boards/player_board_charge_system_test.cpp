/*
 * Drives the board charge through whole frames of a BoardRun and checks energy, state, events and
 * effects afterwards. A test prepares the run, queues gains, taps or hits, steps a frame and then
 * reads the results, so a value read before the frame would still be the old one. The charge moves
 * from Charging to Full at the required energy, to Draining on an accepted tap and to Disabled on
 * death. The ride component is read alongside, because it has to follow the charge.
 */
#include "pickups/boards/player_board_charge_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "pickups/boards/board_run.hpp"
#include "pickups/model/events/activate_board_event.hpp"
#include "pickups/model/events/add_extra_board_event.hpp"
#include "presentation/model/audio/audio_event.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::BoardRun;

TEST(PlayerBoardCharge, TheRunStartsEmptyWithTheConfiguredEnergy) {
    // The first three values go into the configuration, the last two are what the prepared charge
    // must hold. With a scale of 0 or -1 the configured 50 gives way to 100 and the gain becomes
    // 1, while the drain still comes from the configuration.
    struct Case {
        float scale, required, drain;
        float wantRequired, wantGain;
    };
    const Case cases[] = {
        {1.0f, 100.0f, 10.0f, 100.0f, 1.0f},
        {2.0f, 60.0f, 3.0f, 60.0f, 2.0f},
        {0.0f, 50.0f, 10.0f, 100.0f, 1.0f},  // no scale: the built-in charge
        {-1.0f, 50.0f, 0.0f, 100.0f, 1.0f},
    };
    for (const Case& c : cases) {
        BoardRun r([&c](BoardsConfig& config) {
            config.ChargeEnergyScale = c.scale;
            config.ChargeEnergyRequired = c.required;
            config.ChargeEnergyDrainPerSecond = c.drain;
        });
        // Leftovers that Prepare must overwrite; otherwise a new run would start disabled and with
        // 30 energy.
        r.Charge().State = ChargeState::Disabled;
        r.Charge().Energy = 30.0f;
        r.Prepare();
        const PlayerBoardChargeComponent& charge = r.Charge();
        EXPECT_EQ(charge.State, ChargeState::Charging) << "scale " << c.scale;
        EXPECT_EQ(charge.Energy, 0.0f) << "scale " << c.scale;
        EXPECT_EQ(charge.EnergyRequired, c.wantRequired) << "scale " << c.scale;
        EXPECT_EQ(charge.EnergyGainScale, c.wantGain) << "scale " << c.scale;
        EXPECT_EQ(charge.EnergyDrainPerSecond, c.drain) << "scale " << c.scale;
    }
}

TEST(PlayerBoardCharge, ChargeValuesThatWouldBreakTheBoardAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN fails every ordered comparison, so a check written as "required <= 0" would let it
    // through. The NaN and INFINITY rows hold the system to finite numbers as well as to the
    // range.
    const std::pair<float, float> bad[] = {
        {0.0f, 10.0f}, {-5.0f, 10.0f}, {nan, 10.0f}, {100.0f, -1.0f}, {100.0f, INFINITY}};
    FxConfig fx;
    for (const auto& [required, drain] : bad) {
        BoardsConfig config;
        config.ChargeEnergyRequired = required;
        config.ChargeEnergyDrainPerSecond = drain;
        // With a scale above 0 the configured requirement is the one in use, so the bad values are
        // not hidden behind the built-in charge.
        config.ChargeEnergyScale = 2.0f;
        EXPECT_THROW(PlayerBoardChargeSystem(config, fx), plat::InvalidOperationException)
            << "required " << required << ", drain " << drain << ": a board that is always full or never ends";
    }
    BoardsConfig still;
    still.ChargeEnergyDrainPerSecond = 0.0f;
    EXPECT_NO_THROW(PlayerBoardChargeSystem(still, fx)) << "a board that never drains still ends with its hit";
}

TEST(PlayerBoardCharge, FourPickupsOf25FillTheChargeOnTheFourth) {
    BoardRun r;
    r.Prepare();
    for (int i = 1; i <= 4; ++i) {
        r.TouchPickup(25);
        r.Frame();
        // Touches are cleared before the next pass, so the one event and one sound counted in a
        // frame belong to that pass's pickup.
        r.ClearTouched();
        EXPECT_EQ(r.Count<BoardChargePickupedUp>(), 1);
        EXPECT_EQ(r.Count<AudioEvent>(), 1) << "the pickup's sound";
        EXPECT_EQ(r.Charge().Energy, 25.0f * static_cast<float>(i));
        // The energy goes 25, 50, 75, 100, and the state turns to Full in the same frame that
        // reaches the requirement, not one later.
        EXPECT_EQ(r.Charge().State, i < 4 ? ChargeState::Charging : ChargeState::Full) << "pickup " << i;
    }
    const std::vector<FxEvent> fx = r.TakeFx();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].EventObject, &r.boardBack) << "the ready board shows on the player's back";
    EXPECT_TRUE(fx[0].Play);
    EXPECT_FALSE(fx[0].IsGrounded);

    r.Gain(30);
    r.Frame();
    EXPECT_EQ(r.Charge().Energy, 100.0f) << "a full charge holds no more";
}

TEST(PlayerBoardCharge, TheGainScaleAppliesToEveryGain) {
    BoardRun r([](BoardsConfig& c) { c.ChargeEnergyScale = 2.0f; });
    r.Prepare();
    // Both gains arrive in one frame and are summed and scaled: (10 + 15) * 2 = 50. That stays
    // below the cap of 100, which would otherwise hide a wrong factor.
    r.Gain(10);
    r.Gain(15);
    r.Frame();
    EXPECT_EQ(r.Charge().Energy, 50.0f);
}

TEST(PlayerBoardCharge, ATapOnAChargingBoardOnlyWarnsForThatFrame) {
    BoardRun r;
    r.Prepare();
    r.Gain(40);
    r.Tap();
    r.Frame();
    EXPECT_TRUE(r.Charge().WarnNotFull);
    EXPECT_EQ(r.Count<ActivateBoardEvent>(), 0);
    // A frame without a new tap puts the warning out, and the 40 energy is untouched by the
    // refused tap.
    r.Frame();
    EXPECT_FALSE(r.Charge().WarnNotFull);
    EXPECT_EQ(r.Charge().Energy, 40.0f);
}

TEST(PlayerBoardCharge, TwoTapsOnAFullChargeRideOnce) {
    BoardRun r;
    r.Prepare();
    r.Gain(100);
    r.Frame();
    // Discards the effect played when the charge filled, so that the list read below holds just
    // what the taps caused.
    r.TakeFx();
    r.Tap();
    r.Tap();
    r.Frame();
    ASSERT_EQ(r.Count<ActivateBoardEvent>(), 1);
    EXPECT_EQ(r.All<ActivateBoardEvent>()[0].Entity, r.player);
    EXPECT_EQ(r.Charge().State, ChargeState::Draining);
    EXPECT_TRUE(r.Ride().IsRiding());
    const std::vector<FxEvent> fx = r.TakeFx();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].EventObject, &r.boardBack);
    EXPECT_FALSE(fx[0].Play) << "the ready board leaves the back";

    // Ten frames of 0.1 s at 10 a second take 10 energy. The result is 90 and not 89, so the
    // activation frame itself drains nothing. The frame after that adds 5 and drains 1: 90 + 5 - 1
    // = 94.
    r.Frames(10);
    EXPECT_EQ(r.Charge().Energy, 90.0f) << "drains at 10 a second";
    r.Gain(5);
    r.Frame();
    EXPECT_EQ(r.Charge().Energy, 94.0f) << "gains while riding lengthen the ride";
}

TEST(PlayerBoardCharge, DeathWhileFullIsAnnouncedAgainAfterTheRevive) {
    BoardRun r;
    r.Prepare();
    r.Gain(100);
    r.Frame();
    r.TakeFx();
    r.Hit();
    r.Frame();
    ASSERT_EQ(r.Count<DeathEvent>(), 1);
    EXPECT_EQ(r.Charge().State, ChargeState::Disabled);
    EXPECT_EQ(r.Charge().Energy, 0.0f);
    // The live charge is zeroed and its 100 energy moved to the PreDeath fields. Storing Charging
    // instead of Full makes the charge pass through the step to Full again after the revive, and
    // that step is what shows the board on the back.
    EXPECT_EQ(r.Charge().PreDeathState, ChargeState::Charging) << "a full charge is put aside as charging";
    EXPECT_EQ(r.Charge().PreDeathEnergy, 100.0f);
    EXPECT_EQ(r.Ride().State, BoardState::Deactivated);
    EXPECT_EQ(r.Count<BoardStateChangeEvent>(), 0) << "a dead player's ride is not ended";

    r.Gain(20);
    r.Tap();
    r.Frame();
    EXPECT_EQ(r.Charge().State, ChargeState::Disabled) << "a tap does nothing while dead";
    EXPECT_EQ(r.Count<ActivateBoardEvent>(), 0);

    r.world.pool<Reviving>().add(r.player);
    r.Frame();
    EXPECT_EQ(r.Charge().State, ChargeState::Full) << "restored and full again in the same pass";
    EXPECT_EQ(r.Charge().Energy, 100.0f) << "the gains while dead are overwritten";
    EXPECT_EQ(r.Ride().State, BoardState::Charging);
    const std::vector<FxEvent> fx = r.TakeFx();
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_TRUE(fx[0].Play);
}

TEST(PlayerBoardCharge, AnExtraBoardIsHandedOutTheFrameAfterTheRideRanOutOfEnergy) {
    BoardRun r;
    r.Prepare();
    r.world.pool<PlayerExtraBoardOnExpireComponent>().add(r.player);
    r.StartRide();
    r.Hit();
    r.Frame();  // the board is lost
    r.Frame();  // the ride ends for lack of energy
    EXPECT_EQ(r.Count<AddExtraBoardEvent>(), 0);
    EXPECT_EQ(r.Charge().State, ChargeState::Charging);
    // The perk is spent one frame after the charge is back in Charging. The first frame loses the
    // board, the second ends the ride, and this third one removes the component and fills the
    // charge to 100. The frame after it shows that nothing is handed out twice.
    r.Frame();
    ASSERT_EQ(r.Count<AddExtraBoardEvent>(), 1);
    EXPECT_FALSE(r.All<AddExtraBoardEvent>()[0].Activate) << "the badge goes";
    EXPECT_FALSE(r.world.pool<PlayerExtraBoardOnExpireComponent>().has(r.player));
    EXPECT_EQ(r.Charge().State, ChargeState::Full);
    EXPECT_EQ(r.Charge().Energy, 100.0f);
    r.Frame();
    EXPECT_EQ(r.Count<AddExtraBoardEvent>(), 0);
}

TEST(PlayerBoardCharge, TheStartWithBoardPerkFillsTheChargeOnce) {
    BoardRun r;
    r.Prepare();
    r.world.pool<StartWithBoardComponent>().add(r.player);
    // The component works as a one-time token: the frame that fills the charge also removes it and
    // records the trigger.
    r.Frame();
    EXPECT_EQ(r.Charge().State, ChargeState::Full);
    EXPECT_FALSE(r.world.pool<StartWithBoardComponent>().has(r.player));
    const auto& triggers = r.world.pool<PerkTriggeredEvents>().get(r.player);
    // The count is asserted first, since the loop below would pass on an empty list.
    ASSERT_EQ(triggers.All().Count(), 1);
    for (const PerkTriggeredEvent& t : triggers.All())
        EXPECT_EQ(t.PerkDataTag, common::DataTags::Perks::Ids_StartWithBoard);
}

TEST(PlayerBoardCharge, TheDebugTapRidesFromAnEmptyCharge) {
    BoardRun r;
    r.Prepare();
    // With this flag a tap need not wait for Full: the energy jumps from 0 to 100 and the charge
    // goes straight to Draining, with the ride starting in the same frame.
    r.shared.Debug->TapForBoard = true;
    r.Tap();
    r.Frame();
    EXPECT_EQ(r.Charge().State, ChargeState::Draining);
    EXPECT_EQ(r.Charge().Energy, 100.0f);
    EXPECT_TRUE(r.Charge().ForceActivated);
    EXPECT_TRUE(r.Ride().IsRiding());
    r.Frame();
    EXPECT_FALSE(r.Charge().ForceActivated) << "for one frame";
}

}  // namespace
}  // namespace zarn::tubeway2
