// The player's magnet: its start, restart and end, its length with the perks, and the pull of
// pickups to the player.
#include <gtest/gtest.h>

#include "pickups/magnet/magnet_run.hpp"
#include "pickups/magnet/magnetizable_exntension.hpp"
#include "pickups/model/perks/magnet_modifier_component.hpp"
#include "pickups/model/perks/power_up_duration_doubler_component.hpp"
#include "player/model/movement/states/dying.hpp"
#include "player/model/movement/states/reviving.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Attaches and Count tell only of the latest frame: after the restart MagnetPickedUp counts 1
// again, not 2. A pickup during a running magnet is thus reported as an event but sends no new
// attach.
TEST(MagnetProcess, TheFirstPickupAttachesOnceAndARestartOnlyRenewsTheTime) {
    MagnetRun run;
    run.TouchMagnet();
    run.Frame();
    ASSERT_EQ(run.Attaches(), 1) << "the magnet appears in the hand once";
    EXPECT_TRUE(run.LastAttach().Attach);
    EXPECT_EQ(run.LastAttach().Item, run.inHand.root());
    EXPECT_EQ(run.LastAttach().AttachPoint, MagnetRun::Hand);
    EXPECT_EQ(run.Count(MagnetPickedUp{}), 1);
    EXPECT_EQ(run.Count(AudioEvent{}), 1) << "one power-up sound";
    EXPECT_FLOAT_EQ(run.Magnet().DurationLeft, MagnetRun::Duration);
    EXPECT_FLOAT_EQ(run.Magnet().Duration, MagnetRun::Duration);
    EXPECT_FLOAT_EQ(run.Magnet().Radius, MagnetRun::Radius);
    EXPECT_TRUE(run.Holding());

    run.Frame();
    run.Frame();
    EXPECT_EQ(run.Attaches(), 0);
    run.TouchMagnet();
    run.Frame();
    EXPECT_EQ(run.Attaches(), 0) << "a running magnet is restarted without a second attach";
    EXPECT_EQ(run.Count(MagnetPickedUp{}), 1);
    EXPECT_FLOAT_EQ(run.Magnet().DurationLeft, MagnetRun::Duration) << "the full length again, not added to";
}

// The countdown has to run before the request is taken. With 0.05 left, the 0.1 frame ends the old
// magnet, and the request then starts a new one with one attach; in the other order the fresh
// magnet would lose 0.1 at once.
TEST(MagnetProcess, ARestartInTheFrameTheMagnetRunsOutAttachesAgainAndDoesNotDetach) {
    MagnetRun run;
    run.TouchMagnet();
    run.Frame();
    run.Magnet().DurationLeft = 0.05f;
    run.TouchMagnet();
    run.Frame(0.1f);
    ASSERT_EQ(run.Attaches(), 1);
    EXPECT_TRUE(run.LastAttach().Attach) << "no detach follows the restart";
    EXPECT_FLOAT_EQ(run.Magnet().DurationLeft, MagnetRun::Duration);
    EXPECT_TRUE(run.Holding());
}

// 0.15 - 0.1 leaves 0.05, so the first frame changes nothing in the hand; the second goes below 0
// and ends the magnet. The detach is the same kind of event, with Attach false and a null Item,
// and it still names the attach point.
TEST(MagnetProcess, RunningOutDetachesOnceAndLetsGoOfTheItemInTheSameFrame) {
    MagnetRun run;
    run.TouchMagnet();
    run.Frame();
    run.Magnet().DurationLeft = 0.15f;
    run.Frame(0.1f);
    EXPECT_EQ(run.Attaches(), 0);
    EXPECT_TRUE(run.Holding());
    run.Frame(0.1f);
    ASSERT_EQ(run.Attaches(), 1);
    EXPECT_FALSE(run.LastAttach().Attach);
    EXPECT_EQ(run.LastAttach().Item, nullptr);
    EXPECT_EQ(run.LastAttach().AttachPoint, MagnetRun::Hand);
    EXPECT_FALSE(run.Holding()) << "the hand is empty the frame the magnet ends";
    run.Frame(0.1f);
    EXPECT_EQ(run.Attaches(), 0) << "one detach only";
}

TEST(MagnetConfigInit, TheLengthFollowsTheMagnetOnBoardModifierAndThePowerUpDurationDoubler) {
    struct Case {
        bool modifier;
        bool doubler;
        float expected;
    };
    // The modifier's 5 is added before the doubling: (10 + 5) * 2 = 30, where doubling first would
    // give 10 * 2 + 5 = 25. Only the row with both perks tells the two orders apart.
    for (const Case c :
         {Case{false, false, 10.0f}, Case{true, false, 15.0f}, Case{false, true, 20.0f}, Case{true, true, 30.0f}}) {
        MagnetRun run;
        if (c.modifier) run.world.pool<MagnetModifierComponent>().add(run.player).DurationIncrease = 5.0f;
        if (c.doubler) run.world.pool<PowerUpDurationDoublerComponent>().add(run.player);
        run.TouchMagnet();
        run.Frame();
        EXPECT_FLOAT_EQ(run.Magnet().Duration, c.expected) << "modifier " << c.modifier << ", doubler " << c.doubler;
        EXPECT_FLOAT_EQ(run.Magnet().DurationLeft, c.expected);
    }
}

// A request made while dying is neither taken nor dropped: it outlives the three frames and is
// taken in the first frame without Dying.
TEST(MagnetProcess, DyingFreezesTheMagnetAndARequestWaitsForTheEndOfIt) {
    MagnetRun run;
    run.TouchMagnet();
    run.Frame();
    run.world.pool<Dying>().add(run.player);
    const plat::ecs::Entity coin = run.Coin(plat::Vec3(0.0f, 0.0f, 3.0f));
    run.TouchMagnet();
    for (int i = 0; i < 3; ++i) run.Frame();
    EXPECT_FLOAT_EQ(run.Magnet().DurationLeft, MagnetRun::Duration) << "no countdown while dying";
    EXPECT_FALSE(run.world.pool<MagnetizableComponent>().get(coin).Magnetized) << "nothing is pulled";
    EXPECT_EQ(run.Count(MagnetPickedUp{}), 0);

    run.world.pool<Dying>().del(run.player);
    // Cut to 1 first, so that the full length seen after the frame can only come from the waiting
    // request.
    run.Magnet().DurationLeft = 1.0f;
    run.Frame();
    EXPECT_EQ(run.Count(MagnetPickedUp{}), 1) << "the waiting request is taken after the death";
    EXPECT_FLOAT_EQ(run.Magnet().DurationLeft, MagnetRun::Duration);
}

// A running magnet otherwise sends no attach, but while the player has Reviving each of these
// frames sends one.
TEST(MagnetProcess, AMagnetInHandIsPutBackInEveryFrameOfARevival) {
    MagnetRun run;
    run.TouchMagnet();
    run.Frame();
    run.world.pool<Reviving>().add(run.player);
    for (int i = 0; i < 2; ++i) {
        run.Frame();
        ASSERT_EQ(run.Attaches(), 1);
        EXPECT_TRUE(run.LastAttach().Attach);
    }
}

TEST(MagnetPull, APickupIsCaughtWithinTheRadiusMeasuredToItsCollider) {
    struct Case {
        float colliderDistance;
        bool caught;
    };
    // In the first case the root stands at exactly Radius and the collider 1 further out, so
    // measuring to the root would catch it. The second puts the collider exactly on the radius,
    // which still counts as inside.
    for (const Case c : {Case{MagnetRun::Radius + 1.0f, false}, Case{MagnetRun::Radius, true}}) {
        MagnetRun run;
        run.TouchMagnet();
        run.Frame(0.0f);
        // The root stands 1 behind its collider: only the collider's distance counts.
        const plat::ecs::Entity coin = run.Coin(plat::Vec3(0.0f, 0.0f, c.colliderDistance - 1.0f), 1.0f);
        run.Frame(0.0f);
        EXPECT_EQ(run.world.pool<MagnetizableComponent>().get(coin).Magnetized, c.caught)
            << "collider at " << c.colliderDistance;
    }
}

TEST(MagnetPull, APickupFliesToThePlayerWithItsColliderOnThePlayerAndThenCountsAsTouched) {
    MagnetRun run;
    run.TouchMagnet();
    run.Frame(0.0f);
    // Player and coin are both at x = 3, so the root is 4 away; measured from the origin it would
    // be 5, and the flight 0.55 long.
    run.PlayerTransform().set_position(plat::Vec3(3.0f, 0.0f, 0.0f));
    const plat::ecs::Entity coin = run.Coin(plat::Vec3(3.0f, 0.0f, 4.0f), 0.5f, 10.0f);
    plat::Transform& object = run.world.pool<TriggerComponent>().get(coin).PickupObject.try_get()->transform();
    run.Frame(0.0f);
    // A copy, since the component is removed from the coin on arrival.
    const MagnetizableComponent pull = run.world.pool<MagnetizableComponent>().get(coin);
    ASSERT_TRUE(pull.Magnetized);
    EXPECT_FLOAT_EQ(pull.Duration, 0.45f) << "(4 + 0.5 to cover) / 10";

    // 0.15 of 0.45 gives T = 1/3, and its square is the share of the way covered: 4.5 / 9 = 0.5,
    // from z = 4 to 3.5. The root's end is z = -0.5, past the player, because its collider sits
    // 0.5 further along z.
    run.Frame(0.15f);  // T = 1/3, eased 1/9
    EXPECT_NEAR(object.position().z, 4.0f + (-0.5f - 4.0f) / 9.0f, 1e-4f) << "slow at first";
    run.Frame(0.3f);
    EXPECT_NEAR(object.position().z, -0.5f, 1e-4f) << "the collider ends on the player";
    EXPECT_TRUE(run.world.pool<TriggeredComponent>().has(coin));
    EXPECT_FALSE(run.world.pool<MagnetizableComponent>().has(coin));
}

TEST(MagnetPull, ACaughtPickupKeepsFlyingAfterTheMagnetEnds) {
    MagnetRun run;
    run.TouchMagnet();
    run.Frame(0.0f);
    const plat::ecs::Entity coin = run.Coin(plat::Vec3(0.0f, 0.0f, 4.0f), 0.0f, 4.0f);
    run.Frame(0.0f);
    run.Magnet().DurationLeft = 0.1f;
    // The flight takes 4 / 4 = 1 s. This half ends the magnet, which had 0.1 left, and the second
    // half completes the flight without it.
    run.Frame(0.5f);
    EXPECT_FALSE(run.Holding());
    EXPECT_TRUE(run.world.pool<MagnetizableComponent>().get(coin).Magnetized);
    run.Frame(0.5f);
    EXPECT_TRUE(run.world.pool<TriggeredComponent>().has(coin)) << "arrives although the magnet is off";
    // A free coin is not caught by an ended magnet.
    const plat::ecs::Entity later = run.Coin(plat::Vec3(0.0f, 0.0f, 1.0f));
    run.Frame();
    EXPECT_FALSE(run.world.pool<MagnetizableComponent>().get(later).Magnetized);
}

TEST(MagnetPull, APickupTouchedBeforeItArrivesKeepsItsPullState) {
    MagnetRun run;
    run.TouchMagnet();
    run.Frame(0.0f);
    const plat::ecs::Entity coin = run.Coin(plat::Vec3(0.0f, 0.0f, 4.0f), 0.0f, 4.0f);
    run.world.pool<DestroyTriggerComponent>().del(coin);
    run.world.pool<TriggeredComponent>().add(coin);
    // The flight would need 4 / 4 = 1 s, so 2 s would be enough to arrive. Arrival removes
    // MagnetizableComponent; that it is still there shows that a coin already marked as touched is
    // passed over.
    run.Frame(2.0f);
    EXPECT_TRUE(run.world.pool<MagnetizableComponent>().has(coin));
}

// Mend: the pull marks a coin after the frame's coin pickup has run; the next frame's
// trigger-destroy step keeps it once, so it is credited before it goes.
TEST(MagnetPull, APulledCoinIsCreditedExactlyOnceAndThenReturnsToItsPool) {
    MagnetRun run;
    run.TouchMagnet();
    run.Frame(0.0f);
    // 2 units at 20 per second take 0.1 s, so the 0.2 frame below is long enough to bring the coin
    // in.
    const plat::ecs::Entity coin = run.Coin(plat::Vec3(0.0f, 0.0f, 2.0f), 0.0f, 20.0f);
    // Taken while the entity lives: its TriggerComponent goes with it, but the object returns to
    // its pool and can still be read.
    plat::SceneObject* object = run.world.pool<TriggerComponent>().get(coin).PickupObject.try_get();
    run.Frame(0.0f);
    run.Frame(0.2f);
    ASSERT_TRUE(run.world.pool<TriggeredComponent>().has(coin)) << "arrived";
    EXPECT_EQ(run.coinsCredited, 0) << "marked after this frame's pickup";
    run.Frame();
    EXPECT_EQ(run.coinsCredited, 1) << "credited the next frame";
    ASSERT_TRUE(run.world.is_alive(coin));
    run.Frame();
    EXPECT_FALSE(run.world.is_alive(coin)) << "deleted the frame after";
    EXPECT_FALSE(object->active_self()) << "back in its pool";
    for (int i = 0; i < 3; ++i) run.Frame();
    EXPECT_EQ(run.coinsCredited, 1);
}

TEST(MagnetizableExntension, SetMagnetizedCatchesAtAnyDistanceAndTheResetHookFreesTheComponent) {
    plat::Engine engine;
    plat::Transform& target = engine.create_object("Target").transform();
    plat::Transform& self = engine.create_object("Pickup").transform();
    self.set_position(plat::Vec3(0.0f, 0.0f, 100.0f));
    MagnetizableComponent pull;
    // 100 units at 50 per second give the Duration of 2.
    MagnetizableExntension::SetMagnetized(pull, target, self, 50.0f);
    EXPECT_TRUE(pull.Magnetized);
    EXPECT_FLOAT_EQ(pull.Duration, 2.0f);
    EXPECT_TRUE(MagnetizableExntension::IsMagnetized(pull, target, self, 0.0f, false))
        << "a caught pickup stays caught";

    // Set midway so that the reset to 0 is visible. The reset clears the state of one flight,
    // Magnetized and T, and leaves Speed for the next.
    pull.T = 0.5f;
    pull.AutoReset();
    EXPECT_FALSE(pull.Magnetized);
    EXPECT_FLOAT_EQ(pull.T, 0.0f);
    EXPECT_FLOAT_EQ(pull.Speed, 50.0f) << "authored values stay";
}

}  // namespace
}  // namespace zarn::tubeway2::testing
