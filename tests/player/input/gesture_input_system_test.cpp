/*
 * Feeds injected touches through an engine harness into the gesture system and checks which
 * gestures come out, and when. A test queues touch steps on input, then calls Frame, which lets
 * the engine take them in, runs the system and returns the gestures of that frame. Queued steps of
 * one finger are spread over frames, so a begin, move and end need three calls. Distances are
 * injected in pixels but judged in canvas units, two to a pixel on this screen.
 */
#include "player/input/gesture_input_system.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ecs/systems.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/model/configs/input_config.hpp"
#include "player/model/events/gesture_event.hpp"

namespace zarn::tubeway2 {
namespace {

plat::testing::HarnessOptions Phone() {
    plat::testing::HarnessOptions options;
    // Wider than the reference: the canvas is 1800 x 3200 units, 50 units are 25 pixels.
    options.screen_width = 900;
    options.screen_height = 1600;
    return options;
}

// The early system over a real engine's touches on a 900 x 1600 screen, frame by frame.
class GestureInputSystemTest : public ::testing::Test {
protected:
    GestureInputSystemTest() {
        systems.add(std::make_shared<GestureInputSystem>(&config));
        systems.inject();
        systems.init();
    }

    // One frame; the gestures it pushed.
    std::vector<GestureEvent> Frame() {
        harness.frame();
        systems.run();
        std::vector<GestureEvent> out;
        for (const GestureEvent& e : shared.Events.All<GestureEvent>()) out.push_back(e);
        // Cleared only after copying, so each call returns the gestures of its own frame and none
        // from earlier ones.
        shared.Events.ResetAll();
        return out;
    }

    plat::testing::EngineHarness harness{Phone()};
    // Needs the harness above it, since members are initialised in the order of their declaration.
    plat::InputInjector input{harness.engine()};
    InputConfig config;
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems systems{world, &shared};
    const plat::Vec2 centre{450.0f, 800.0f};
};

TEST_F(GestureInputSystemTest, FortyNineProjectedUnitsAreATapAndFiftyASwipeAtOnce) {
    input.begin_touch(0, centre);
    input.move_touch(0, centre + plat::Vec2(0.0f, 24.5f));  // 49 units
    input.end_touch(0, centre + plat::Vec2(0.0f, 24.5f));
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Frame().empty());
    // The third frame is the one in which the finger lifts; a tap can be told from a swipe only
    // then.
    std::vector<GestureEvent> lifted = Frame();
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_EQ(lifted[0].Gesture, Gesture::SingleTap);
    EXPECT_NEAR(lifted[0].Ended.y, 49.0f, 0.01f) << "points are in canvas units";

    input.begin_touch(0, centre);
    input.move_touch(0, centre + plat::Vec2(0.0f, 25.0f));  // 50 units
    EXPECT_TRUE(Frame().empty());
    std::vector<GestureEvent> moved = Frame();
    ASSERT_EQ(moved.size(), 1u) << "reported while the finger is still down";
    EXPECT_EQ(moved[0].Gesture, Gesture::Up);
    // The touch began at the screen's centre and is reported as (0, 0), so canvas points are
    // measured from the centre, with y growing upwards.
    EXPECT_EQ(moved[0].Began, plat::Vec2(0.0f, 0.0f));
    EXPECT_EQ(moved[0].Ended, plat::Vec2(0.0f, 50.0f));
    input.end_touch(0, centre + plat::Vec2(0.0f, 25.0f));
    EXPECT_TRUE(Frame().empty()) << "the rest of a swiped touch is ignored";
}

TEST_F(GestureInputSystemTest, OnlyTheFirstFingerMakesGestures) {
    input.begin_touch(0, centre);
    input.begin_touch(1, centre);
    Frame();
    // 200 pixels are 400 units, far beyond the swipe threshold, so only the finger's index can
    // keep this from being a swipe.
    input.move_touch(1, centre + plat::Vec2(-200.0f, 0.0f));
    input.end_touch(1, centre + plat::Vec2(-200.0f, 0.0f));
    EXPECT_TRUE(Frame().empty());
    EXPECT_TRUE(Frame().empty());
    input.end_touch(0, centre);
    std::vector<GestureEvent> lifted = Frame();
    ASSERT_EQ(lifted.size(), 1u);
    EXPECT_EQ(lifted[0].Gesture, Gesture::SingleTap);
}

TEST_F(GestureInputSystemTest, TheSwipeThresholdComesFromTheConfig) {
    // Shuts down the fixture's own group, so that the system created below with the changed
    // threshold is the one reading the touches.
    systems.destroy();
    config.SwipeThreshold = 100.0f;
    plat::ecs::Systems wide{world, &shared};
    wide.add(std::make_shared<GestureInputSystem>(&config));
    wide.inject();
    // 75 lies between the 50 that suffices in the first test and the 100 set here, so a system
    // that ignored the config would report a swipe to the right.
    input.swipe(centre, plat::Vec2(1.0f, 0.0f), 37.5f);  // 75 units
    std::vector<Gesture> seen;
    for (int i = 0; i < 4; ++i) {
        harness.frame();
        wide.run();
        for (const GestureEvent& e : shared.Events.All<GestureEvent>()) seen.push_back(e.Gesture);
        shared.Events.ResetAll();
    }
    EXPECT_EQ(seen, std::vector<Gesture>{Gesture::SingleTap});
}

}  // namespace
}  // namespace zarn::tubeway2
