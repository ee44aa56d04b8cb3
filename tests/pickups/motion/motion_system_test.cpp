/*
 * Checks how a motion is stepped to its end, with which multiplier a coin starts, and how
 * picked-up items are tallied. The motion tests put a component in the world, set the frame's
 * delta in the shared data and run the group, then read the state from the component and the
 * progress from what the callback recorded. The conversion test calls the provider directly,
 * without a system. The tally test pushes events into the shared data, runs the tracking system
 * and compares the run's map.
 */
#include "pickups/motion/motion_system.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pickups/model/doubler/coin_doublable_component.hpp"
#include "pickups/model/doubler/player_coin_doubler_component.hpp"
#include "pickups/model/events/board_charge_pickuped_up.hpp"
#include "pickups/model/events/coin_doubler_picked_up.hpp"
#include "pickups/model/events/coin_picked_up.hpp"
#include "pickups/model/events/coin_sack_picked_up.hpp"
#include "pickups/model/events/key_picked_up.hpp"
#include "pickups/model/events/magnet_picked_up.hpp"
#include "pickups/model/events/secret_star_picked_up.hpp"
#include "pickups/model/motion/multiplier_component_provider.hpp"
#include "pickups/motion/pick_up_tracking_system.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "player/model/events/stomp_event.hpp"

namespace zarn::tubeway2 {
namespace {

using State = MotionSystem::State;

// Runs MotionSystem alone. group is built from world and shared, so both are declared before it.
// progresses records the callbacks of all motions in one list, in call order.
class MotionSystemTest : public ::testing::Test {
protected:
    MotionSystemTest() {
        group->add(std::make_shared<MotionSystem>());
        group->inject();
    }
    // The reference leads into the pool, so a test sees the state that a later frame writes.
    MotionComponent& Motion(float duration, bool withCallback = true) {
        const plat::ecs::Entity e = world.new_entity();
        MotionComponent& motion = world.pool<MotionComponent>().add(e);
        motion.Duration = duration;
        if (withCallback) motion.OnUpdate = [this](float progress) { progresses.push_back(progress); };
        return motion;
    }
    void Frame(float delta) {
        shared.Time.Delta = delta;
        group->run();
    }

    plat::ecs::World world;
    SharedData shared;
    std::unique_ptr<plat::ecs::Systems> group = std::make_unique<plat::ecs::Systems>(world, &shared);
    std::vector<float> progresses;
};

// T goes 0.4, 0.8, 1.2: the third frame passes the Duration of 1 and reports 1, not 1.2. The
// fourth finds T already past and retires without a callback, hence five frames but three calls.
TEST_F(MotionSystemTest, UpdatesUntilTheTimeIsUpThenRetiresWithoutCallbacks) {
    MotionComponent& motion = Motion(1.0f);
    const State expected[] = {State::Updating, State::Updating, State::Finished, State::Retired, State::Retired};
    for (const State state : expected) {
        Frame(0.4f);
        EXPECT_EQ(motion.State, state);
    }
    ASSERT_EQ(progresses.size(), 3u) << "a retired motion must not call back";
    EXPECT_FLOAT_EQ(progresses[0], 0.4f);
    EXPECT_FLOAT_EQ(progresses[1], 0.8f);
    EXPECT_FLOAT_EQ(progresses[2], 1.0f);
}

TEST_F(MotionSystemTest, LandingExactlyOnTheDurationFinishesTwice) {
    MotionComponent& motion = Motion(1.0f);
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(motion.State, State::Finished);
    // Retiring needs T to be past Duration when the frame starts. Here T is exactly 1, so this
    // frame and the next each finish again; only then is T 1.1, and the last frame retires.
    Frame(0.0f);
    EXPECT_EQ(motion.State, State::Finished) << "T equal to Duration is not yet past it";
    Frame(0.1f);
    EXPECT_EQ(motion.State, State::Finished);
    Frame(0.1f);
    EXPECT_EQ(motion.State, State::Retired);
    EXPECT_EQ(progresses, (std::vector<float>{0.5f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(MotionSystemTest, RunsWithoutACallbackAndAZeroDurationEndsAtOnce) {
    MotionComponent& silent = Motion(0.5f, false);
    // With no time passed, T / Duration would be 0 / 0 here.
    MotionComponent& instant = Motion(0.0f);
    Frame(0.0f);
    EXPECT_EQ(silent.State, State::Updating);
    EXPECT_EQ(instant.State, State::Finished);
    ASSERT_EQ(progresses.size(), 1u);
    EXPECT_EQ(progresses[0], 1.0f) << "a zero-length motion must report done, not NaN";
    Frame(0.6f);
    EXPECT_EQ(silent.State, State::Finished);
}

TEST(MultiplierConversion, StartsAtOneOrTwoWhileTheDoublerRuns) {
    plat::Engine engine;
    plat::ecs::World world;
    plat::SceneObject& object = engine.create_object("Coin");
    auto& provider = object.add_component<MultiplierComponentProvider>();
    // Neither of the two possible starts, so a value carried over from the provider would show.
    provider.value.Multiplier = 5;
    const auto convert = [&](bool doublable) {
        const plat::ecs::Entity e = world.new_entity();
        // The marker goes on before Convert, which decides by it whether the coin may start at 2.
        if (doublable) world.pool<CoinDoublableComponent>().add(e);
        provider.Convert(e, world, nullptr);
        return e;
    };

    EXPECT_EQ(world.pool<MultiplierComponent>().get(convert(true)).Multiplier, 1) << "the authored value never counts";

    world.pool<PlayerCoinDoublerComponent>().add(world.new_entity());
    const plat::ecs::Entity doubled = convert(true);
    EXPECT_EQ(world.pool<MultiplierComponent>().get(doubled).Multiplier, 2);
    EXPECT_TRUE(world.pool<CoinDoublableComponent>().get(doubled).Doubled) << "the second coin shows at once";
    EXPECT_EQ(world.pool<MultiplierComponent>().get(convert(false)).Multiplier, 1)
        << "a coin that cannot look doubled is not doubled";
}

TEST(PickUpTracking, CountsCoinsByAmountAndEverythingElseByPickup) {
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group(world, &shared);
    group.add(std::make_shared<PickUpTrackingSystem>(shared));
    group.inject();
    auto& items = shared.Run->AnalyticsPickedUpItems;
    items["coin"] = 10;

    // 1 + 2 + 2 on top of the 10 already there makes 15. The key, star and board charge events
    // below carry 3, 2 and 5 but add 1 each.
    for (const int amount : {1, 2, 2}) shared.Events.Push(CoinPickedUp{amount, true});
    shared.Events.Push(KeyPickedUp{3});
    shared.Events.Push(SecretStarPickedUp{2, true});
    shared.Events.Push(StompEvent{});
    shared.Events.Push(BoardChargePickupedUp{5});
    shared.Events.Push(MagnetPickedUp{});
    shared.Events.Push(MagnetPickedUp{});
    shared.Events.Push(CoinSackPickedUp{});
    shared.Events.Push(CoinDoublerPickedUp{});
    group.run();

    const std::map<std::string, std::int32_t> expected{{"coin", 15},      {"key", 1},         {"secretStar", 1},
                                                       {"stompables", 1}, {"boardCharge", 1}, {"magnet", 2},
                                                       {"coinSack", 1},   {"coinDoubler", 1}};
    EXPECT_EQ(items, expected);

    // Drops the first frame's events, so the second run finds none to count.
    shared.Events.ResetAll();
    group.run();
    EXPECT_EQ(items, expected) << "a frame without pickups adds nothing";
}

}  // namespace
}  // namespace zarn::tubeway2
