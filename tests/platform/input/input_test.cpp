/*
 * Drives an Engine through an InputInjector and reads back the Input that results. Injected events
 * wait until a step plays them, so the tests queue first, then step, then look at touches and
 * keys. Sequences that cannot happen throw from the injecting call itself, without a step.
 */
#include "platform/input/input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/input/input_injector.hpp"

namespace plat::testing {
namespace {

// "finger:phase@x,y" for each touch of the frame.
std::vector<std::string> frame(Engine& engine) {
    // The step comes first, so the strings describe the frame this call has just played, and each
    // call moves the test on by one frame.
    engine.step(1.0f / 60.0f);
    const Input& input = Input::of(engine);
    std::vector<std::string> out;
    for (int i = 0; i < input.touch_count(); ++i) {
        const Touch& t = input.touch(i);
        out.push_back(std::to_string(t.finger_id) + ":" + std::string(enum_name(t.phase)) + "@" +
                      std::to_string(static_cast<int>(t.position.x)) + "," +
                      std::to_string(static_cast<int>(t.position.y)));
    }
    return out;
}
using Frame = std::vector<std::string>;

TEST(Input, InjectedGesturesPlayOneEventPerFingerAndFrame) {
    Engine engine;
    InputInjector inject(engine);
    inject.tap(Vec2(10, 20));
    // The length of the direction does not count: (0, 2) over a distance of 60 in 2 moves gives 30
    // a frame, so finger 1 goes from y 100 to 130 to 160.
    inject.swipe(Vec2(100, 100), Vec2(0, 2), 60.0f, 2, 1);
    EXPECT_EQ(frame(engine), (Frame{"0:Began@10,20", "1:Began@100,100"}));
    EXPECT_EQ(frame(engine), (Frame{"0:Ended@10,20", "1:Moved@100,130"}));
    EXPECT_EQ(Input::of(engine).touch(1).delta, Vec2(0, 30));
    EXPECT_EQ(frame(engine), (Frame{"1:Moved@100,160"})) << "the ended touch is gone; finger 1 becomes touch 0";
    EXPECT_EQ(frame(engine), (Frame{"1:Ended@100,160"}));
    EXPECT_EQ(frame(engine), (Frame{}));

    inject.begin_touch(3, Vec2(5, 5));
    EXPECT_EQ(frame(engine), (Frame{"3:Began@5,5"}));
    EXPECT_EQ(frame(engine), (Frame{"3:Stationary@5,5"})) << "a held finger without news stands still";
    EXPECT_EQ(Input::of(engine).touch(0).delta, Vec2(0));
    inject.cancel_touch(3);
    EXPECT_EQ(frame(engine), (Frame{"3:Canceled@5,5"}));
}

TEST(Input, KeysGoDownStayHeldAndComeUp) {
    Engine engine;
    InputInjector inject(engine);
    const Input& input = Input::of(engine);
    // A press queues both the down and the up, which play in successive steps, while key_down
    // leaves Alpha3 held until its own key_up.
    inject.press(KeyCode::F1);
    inject.key_down(KeyCode::Alpha3);
    engine.step(0.016f);
    EXPECT_TRUE(input.key_down(KeyCode::F1));
    EXPECT_TRUE(input.key_down(KeyCode::Alpha3));
    EXPECT_FALSE(input.key_down(KeyCode::Keypad3));
    engine.step(0.016f);
    EXPECT_FALSE(input.key_down(KeyCode::F1)) << "down only in the frame it went down";
    EXPECT_TRUE(input.key_up(KeyCode::F1));
    EXPECT_TRUE(input.key_held(KeyCode::Alpha3));
    EXPECT_FALSE(input.key_down(KeyCode::Alpha3));
    inject.key_up(KeyCode::Alpha3);
    engine.step(0.016f);
    EXPECT_TRUE(input.key_up(KeyCode::Alpha3));
    EXPECT_FALSE(input.key_held(KeyCode::Alpha3));
}

TEST(Input, ImpossibleSequencesAreRefused) {
    Engine engine;
    InputInjector inject(engine);
    inject.begin_touch(0, Vec2(0));
    EXPECT_THROW(inject.begin_touch(0, Vec2(1)), InvalidOperationException) << "finger 0 is down already";
    EXPECT_THROW(inject.move_touch(2, Vec2(1)), InvalidOperationException);
    EXPECT_THROW(inject.swipe(Vec2(0), Vec2(1, 0), 10.0f, 0, 4), ArgumentOutOfRangeException);
    EXPECT_THROW(inject.key_down(KeyCode::None), ArgumentException);
    // The refused calls left nothing behind: finger 0 is the one touch of this frame, so index 1
    // is out of range.
    engine.step(0.016f);
    EXPECT_THROW(Input::of(engine).touch(1), IndexOutOfRangeException);
}

}  // namespace
}  // namespace plat::testing
