/*
 * Feeds key and mouse events to a KeyToTouchMapper and checks the touches and keys that Input
 * shows afterwards. The mapper injects through the fixture's InputInjector, so nothing is visible
 * until a step plays it, and a queued gesture unfolds over several steps.
 */
#include "platform/input/key_to_touch_mapper.hpp"

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_injector.hpp"

namespace plat::testing {
namespace {

// Members are built in the order they are declared, so the engine must stay first: the injector,
// the mapper and the input reference are all made from it.
struct MapperTest : ::testing::Test {
    Engine engine{EngineConfig{}};  // 1440 x 3200
    InputInjector inject{engine};
    KeyToTouchMapper mapper{inject, engine.screen()};
    const Input& input = Input::of(engine);

    // Expects exactly one touch, so frames without a touch call engine.step() directly. Read the
    // result before stepping again, as the next frame may change the touch behind the reference.
    const Touch& step() {
        engine.step(1.0f / 60.0f);
        EXPECT_EQ(input.touch_count(), 1);
        return input.touch(0);
    }
};

TEST_F(MapperTest, DirectionKeysSwipeFromTheCentrePastTheThreshold) {
    // 144 px on the 1440 x 3200 reference screen: 144 canvas units, far past a 50-unit threshold.
    EXPECT_FLOAT_EQ(mapper.swipe_distance(), 144.0f);
    struct Case {
        KeyCode key;
        Vec2 direction;
    };
    const Case cases[] = {{KeyCode::UpArrow, {0, 1}},    {KeyCode::W, {0, 1}},          {KeyCode::DownArrow, {0, -1}},
                          {KeyCode::S, {0, -1}},         {KeyCode::LeftArrow, {-1, 0}}, {KeyCode::A, {-1, 0}},
                          {KeyCode::RightArrow, {1, 0}}, {KeyCode::D, {1, 0}}};
    const Vec2 centre(720, 1600);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(enum_name(k.key)));
        mapper.key_down(k.key);
        mapper.key_down(k.key);  // while its swipe still plays: dropped
        const Touch& began = step();
        EXPECT_EQ(began.phase, TouchPhase::Began);
        EXPECT_EQ(began.finger_id, KeyToTouchMapper::kKeyFinger);
        EXPECT_EQ(began.position, centre);
        // The swipe covers its 144 pixels in two equal moves: for UpArrow y goes from 1600 to
        // 1672, then to 1744.
        EXPECT_EQ(step().position, centre + k.direction * 72.0f);
        EXPECT_EQ(step().position, centre + k.direction * 144.0f);
        EXPECT_EQ(step().phase, TouchPhase::Ended);
        mapper.key_up(k.key);
        engine.step(1.0f / 60.0f);
        EXPECT_EQ(input.touch_count(), 0) << "one swipe per press";
    }
}

TEST_F(MapperTest, SpaceTapsOtherKeysPassAndTheMouseIsFingerZero) {
    mapper.key_down(KeyCode::Space);
    EXPECT_EQ(step().phase, TouchPhase::Began);
    EXPECT_EQ(step().phase, TouchPhase::Ended);

    mapper.key_down(KeyCode::F2);
    engine.step(0.016f);
    EXPECT_TRUE(input.key_down(KeyCode::F2));
    mapper.key_up(KeyCode::F2);
    engine.step(0.016f);
    EXPECT_TRUE(input.key_up(KeyCode::F2));

    mapper.mouse_down(Vec2(10, 10));
    mapper.mouse_move(Vec2(10, 90));
    mapper.mouse_up(Vec2(10, 90));
    mapper.mouse_up(Vec2(10, 90));  // a release without a press is ignored
    // The mouse events above play one per step: Began at (10, 10), a move of 90 - 10 = 80 upwards,
    // then Ended.
    const Touch& down = step();
    EXPECT_EQ(down.finger_id, KeyToTouchMapper::kMouseFinger);
    EXPECT_EQ(step().delta, Vec2(0, 80));
    EXPECT_EQ(step().phase, TouchPhase::Ended);
}

}  // namespace
}  // namespace plat::testing
