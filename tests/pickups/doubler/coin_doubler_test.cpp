// The coin doubler: its requests, countdown and end, and the doubled look of the coins.
#include <gtest/gtest.h>

#include <memory>

#include "bootstrap/model/shared_data.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/doubler/coin_doubler_pick_up_system.hpp"
#include "pickups/doubler/coin_doubler_system.hpp"
#include "pickups/model/doubler/coin_doubler_component.hpp"
#include "pickups/model/events/coin_doubler_picked_up.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "presentation/model/audio/audio_event.hpp"
#include "presentation/model/configs/audio_config.hpp"
#include "presentation/model/fx/fx_event_object.hpp"

namespace zarn::tubeway2::testing {
namespace {

// The two doubler systems in their wiring order, a player and frames driven like the runner's.
class CoinDoublerRun {
public:
    // CoinDoublerSystem is added ahead of the system that handles the touch. A touch is therefore
    // turned into a request after the doubler has had its turn, and the doubler starts one frame
    // later.
    CoinDoublerRun() {
        config.Duration = 10.0f;
        audio.PickUpPowerUpEventObject = &sound;
        player = world.new_entity();
        world.pool<Player>().add(player);
        world.pool<PlayerReferencesComponent>().add(player);
        systems.add(std::make_shared<CoinDoublerSystem>(config, audio));
        systems.add(std::make_shared<CoinDoublerPickUpSystem>());
        systems.inject();
        systems.init();
    }

    // Clears the bus first, so the counts read afterwards belong to this frame alone. The touched
    // entities are deleted after the run, so a touch is seen by a single frame and cannot ask for
    // a second start.
    void Frame(float dt = 0.5f) {
        shared.Events.ResetAll();
        shared.Time.Delta = dt;
        systems.run();
        for (const plat::ecs::Entity e : touched) world.del_entity(e);
        touched.clear();
    }
    // Puts the trigger mark on by hand, as no trigger step runs in this setup.
    void Touch() {
        const plat::ecs::Entity e = world.new_entity();
        world.pool<CoinDoublerComponent>().add(e);
        world.pool<TriggeredComponent>().add(e);
        touched.push_back(e);
    }
    // Builds a coin in its plain state: the additional model is switched off and the multiplier is
    // 1. Doubling should then show as a multiplier of 2 and an active additional model.
    plat::ecs::Entity Coin() {
        const plat::ecs::Entity e = world.new_entity();
        CoinDoublableComponent& look = world.pool<CoinDoublableComponent>().add(e);
        plat::SceneObject& coin = engine.create_object("Coin");
        look.Coin = coin.transform();
        plat::SceneObject& additional = coin.create_child("AdditionalCoin");
        additional.set_active(false);
        look.AdditionalCoin = additional;
        world.pool<MultiplierComponent>().add(e).Multiplier = 1;
        return e;
    }
    // Counts the starts of the last frame, not of the whole run, because Frame() clears the bus.
    int Started() const { return shared.Events.All<CoinDoublerPickedUp>().Count(); }
    int Sounds() const { return shared.Events.All<AudioEvent>().Count(); }
    int Multiplier(plat::ecs::Entity coin) { return world.pool<MultiplierComponent>().get(coin).Multiplier; }
    // Null means that no doubler is running, which the tests use to check its end. The pointer
    // should be fetched again after each frame, since a frame may remove the component.
    PlayerCoinDoublerComponent* Doubler() { return world.pool<PlayerCoinDoublerComponent>().try_get(player); }

    plat::Engine engine;
    plat::ecs::World world;
    SharedData shared;
    // Binds to world and shared, so both have to be declared above this member.
    plat::ecs::Systems systems{world, &shared};
    CoinDoublerConfig config;
    AudioConfig audio;
    FxEventObject sound;
    plat::ecs::Entity player = plat::ecs::kNoEntity;
    std::vector<plat::ecs::Entity> touched;
};

// Frame 1 only records the request. Frame 2 starts the doubler at 10 and takes its own 0.5 off in
// the same pass, which leaves 9.5.
TEST(CoinDoubler, APickupStartsTheDoublerInTheNextFrameWithOneSound) {
    CoinDoublerRun run;
    const plat::ecs::Entity coin = run.Coin();
    run.Touch();
    run.Frame();
    EXPECT_EQ(run.Started(), 0);
    EXPECT_EQ(run.Doubler(), nullptr);
    run.Frame();
    EXPECT_EQ(run.Started(), 1);
    EXPECT_EQ(run.Sounds(), 1);
    ASSERT_NE(run.Doubler(), nullptr);
    EXPECT_FLOAT_EQ(run.Doubler()->DurationLeft, 10.0f - 0.5f) << "started, then counted down in the same pass";
    EXPECT_FLOAT_EQ(run.Doubler()->Duration, 10.0f);
    EXPECT_EQ(run.Multiplier(coin), 2);
    EXPECT_TRUE(run.world.pool<CoinDoublableComponent>().get(coin).AdditionalCoin.try_get()->active_self());
}

// The first start leaves 9.5 in frame 2, and frames 3 and 4 bring it to 8.5. The touch made before
// frame 4 restarts it in frame 5 at 10 - 0.5 = 9.5, where a mere countdown would show 8.0. A coin
// doubled twice would have a multiplier of 4.
TEST(CoinDoubler, ARestartRenewsTheTimeAndKeepsCoinsDoubledNotQuadrupled) {
    CoinDoublerRun run;
    const plat::ecs::Entity coin = run.Coin();
    run.Touch();
    run.Frame();
    run.Frame();
    run.Frame();
    run.Touch();
    run.Frame();
    run.Frame();
    EXPECT_EQ(run.Started(), 1) << "a second start";
    EXPECT_FLOAT_EQ(run.Doubler()->DurationLeft, 9.5f);
    EXPECT_EQ(run.Multiplier(coin), 2);
}

TEST(CoinDoubler, ThePowerUpDurationPerkDoublesTheLength) {
    CoinDoublerRun run;
    run.world.pool<PowerUpDurationDoublerComponent>().add(run.player);
    // Places the request on the player directly, which skips the touch and its one frame of delay.
    run.world.pool<CoinDoublerActivateComponent>().add(run.player);
    // With a step of 0 the countdown takes nothing off, so the full 2 * 10 = 20 can be compared.
    run.Frame(0.0f);
    EXPECT_FLOAT_EQ(run.Doubler()->DurationLeft, 20.0f);
    EXPECT_FLOAT_EQ(run.Doubler()->Duration, 20.0f);
}

TEST(CoinDoubler, ItEndsTheFrameAfterRunningOutAndHalvesTheCoins) {
    CoinDoublerRun run;
    const plat::ecs::Entity coin = run.Coin();
    run.world.pool<CoinDoublerActivateComponent>().add(run.player);
    run.Frame(0.0f);
    // Shortens the wait: the next step of 0.5 takes 0.3 to below zero. The doubler stays for that
    // frame and goes in the following one, so coins keep their multiplier of 2 until then.
    run.Doubler()->DurationLeft = 0.3f;
    run.Frame(0.5f);
    ASSERT_NE(run.Doubler(), nullptr) << "the countdown crossed 0 this frame";
    EXPECT_EQ(run.Multiplier(coin), 2);
    run.Frame(0.5f);
    EXPECT_EQ(run.Doubler(), nullptr);
    EXPECT_EQ(run.Multiplier(coin), 1);
    EXPECT_FALSE(run.world.pool<CoinDoublableComponent>().get(coin).Doubled);
}

TEST(CoinDoubler, DyingPausesTheCountdownButADoublerAlreadyAtZeroStillEnds) {
    CoinDoublerRun run;
    run.world.pool<CoinDoublerActivateComponent>().add(run.player);
    run.Frame(0.0f);
    run.world.pool<Dying>().add(run.player);
    // Three frames of 0.5 would leave 8.5 if the countdown went on while dying.
    for (int i = 0; i < 3; ++i) run.Frame();
    EXPECT_FLOAT_EQ(run.Doubler()->DurationLeft, 10.0f);
    // Set by hand because the paused countdown can no longer reach 0 by itself. It shows that the
    // end check still runs for a dying player.
    run.Doubler()->DurationLeft = 0.0f;
    run.Frame();
    EXPECT_EQ(run.Doubler(), nullptr);
}

// Works on the component alone, with no systems. The model and the glow start away from the origin
// and the model at scale 2, so a reset to position 0 and scale 1 is visible.
class CoinDoublableTest : public ::testing::Test {
protected:
    CoinDoublableTest() {
        plat::SceneObject& root = engine.create_object("Coin");
        plat::SceneObject& model = root.create_child("Model");
        model.transform().set_local_position(plat::Vec3(1.0f, 2.0f, 3.0f));
        model.transform().set_local_scale(plat::Vec3(2.0f));
        plat::SceneObject& glow = root.create_child("Glow");
        glow.transform().set_local_position(plat::Vec3(5.0f));
        additional = &root.create_child("AdditionalCoin");
        additional->set_active(false);
        receiver = &root.add_component<AnimationEventsReceiver>();
        e = world.new_entity();
        CoinDoublableComponent& look = world.pool<CoinDoublableComponent>().add(e);
        look.Coin = model.transform();
        look.Glow = glow.transform();
        look.AdditionalCoin = *additional;
        look.Receiver = *receiver;
        look.CoinResetScale = plat::Vec3(1.0f);
        coin = &model.transform();
        // The local glow hides the member of the same name, hence the this->.
        this->glow = &glow.transform();
    }
    // Looks the component up anew on each call, so no reference is held across a removal.
    CoinDoublableComponent& Look() { return world.pool<CoinDoublableComponent>().get(e); }

    plat::Engine engine;
    plat::ecs::World world;
    plat::ecs::Entity e = plat::ecs::kNoEntity;
    plat::SceneObject* additional = nullptr;
    AnimationEventsReceiver* receiver = nullptr;
    plat::Transform* coin = nullptr;
    plat::Transform* glow = nullptr;
};

// Show and hide end in the same animation event, so the listener has to look at the coin's current
// state. After Show it must change nothing; after Hide it switches the additional model off,
// resets the transforms and unsubscribes.
TEST_F(CoinDoublableTest, AnAnimatedHideFinishesAtTheAnimationEventUnlessTheCoinWasDoubledAgain) {
    Look().Show(false);
    // The second call must not add another listener, or one event would run the callback twice.
    Look().Show(false);
    EXPECT_EQ(receiver->OnAnimationReceiver.listener_count(), 1u) << "subscribed once";
    EXPECT_TRUE(additional->active_self());
    receiver->OnAnimationReceiver.invoke();
    EXPECT_TRUE(additional->active_self()) << "the show animation's event leaves a doubled coin doubled";

    Look().Hide(false);
    EXPECT_TRUE(additional->active_self()) << "the hide animation still plays";
    receiver->OnAnimationReceiver.invoke();
    EXPECT_FALSE(additional->active_self());
    EXPECT_EQ(coin->local_position(), plat::Vec3(0.0f));
    EXPECT_EQ(coin->local_scale(), plat::Vec3(1.0f));
    EXPECT_EQ(glow->local_position(), plat::Vec3(0.0f));
    EXPECT_EQ(receiver->OnAnimationReceiver.listener_count(), 0u);
}

// Deleting the component has to do at once what an animated hide leaves to the event. A listener
// left behind would be called for a component that no longer exists.
TEST_F(CoinDoublableTest, RemovingTheComponentResetsTheCoinAndDropsItsSubscription) {
    Look().Show(true);
    world.pool<CoinDoublableComponent>().del(e);
    EXPECT_FALSE(additional->active_self());
    EXPECT_EQ(receiver->OnAnimationReceiver.listener_count(), 0u) << "no callback into a removed component";
    // No check follows because the call itself is the test: with no listener left it must simply
    // return.
    receiver->OnAnimationReceiver.invoke();

    // Without a coin model the reset has nothing to put back, but the subscription still goes.
    const plat::ecs::Entity bare = world.new_entity();
    // Has a receiver but no coin, glow or additional model, so both the show and the removal have
    // to cope with empty handles.
    CoinDoublableComponent& look = world.pool<CoinDoublableComponent>().add(bare);
    look.Receiver = *receiver;
    look.Show(false);
    world.pool<CoinDoublableComponent>().del(bare);
    EXPECT_EQ(receiver->OnAnimationReceiver.listener_count(), 0u);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
