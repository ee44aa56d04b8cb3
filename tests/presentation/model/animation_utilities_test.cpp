/*
 * Checks a helper that evaluates a looping Vec3 animation at a given time, and a pair that copies
 * and merges animator override controllers. The loop cases come from a table of time, duration,
 * loop type and loop count, with the expected running flag and position. The controller test puts
 * two overrides on one shared base, copies the first, merges the second into the copy and reads
 * the clips back.
 */
#include "presentation/model/animation/animation_utilities.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/base/curve.hpp"

namespace zarn::tubeway2 {
namespace {

TEST(AnimationUtilities, TryCalculateVector3RunsItsLoopsAndEndsOnTheFinishedValue) {
    const plat::Vec3 from(0.0f), to(10.0f, 20.0f, 30.0f);
    const plat::AnimationCurve linear = plat::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
    // The animation is over once t reaches duration x loops, and then the loop count alone picks
    // the end: odd gives `to`, even gives `from`, Yoyo or not. Before that, t = 2.5 with duration
    // 2 is 0.5 into the second loop: None gives 0.25, while Yoyo runs backwards and gives 1 - 0.25
    // = 0.75.
    struct Case {
        const char* what;
        float t, duration;
        LoopType loop;
        int loops;
        bool running;
        float fraction;  // of the way from `from` to `to`
    };
    // clang-format off
    const Case cases[] = {
        {"no loops: over at once",                      0.0f,  2.0f, LoopType::None, 0, false, 0.0f},
        {"3 loops at 3 x duration: an odd count ends at to", 6.0f, 2.0f, LoopType::None, 3, false, 1.0f},
        {"2 loops finished, None: an even count ends at from", 4.5f, 2.0f, LoopType::None, 2, false, 0.0f},
        {"2 loops finished, Yoyo",                      4.0f,  2.0f, LoopType::Yoyo, 2, false, 0.0f},
        {"None in the first loop",                      0.5f,  2.0f, LoopType::None, 2, true,  0.25f},
        {"None restarts in the second loop",            2.5f,  2.0f, LoopType::None, 2, true,  0.25f},
        {"Yoyo comes back in the second loop",          2.5f,  2.0f, LoopType::Yoyo, 2, true,  0.75f},
        {"Yoyo at the turn",                            2.0f,  2.0f, LoopType::Yoyo, 3, true,  1.0f},
        {"duration 0 is over at once, odd count",       0.0f,  0.0f, LoopType::None, 1, false, 1.0f},
        {"duration 0, even count",                      5.0f,  0.0f, LoopType::Yoyo, 2, false, 0.0f},
        {"a negative duration too",                     1.0f, -1.0f, LoopType::None, 3, false, 1.0f},
    };
    // clang-format on
    for (const Case& c : cases) {
        const auto [running, value] =
            AnimationUtilities::TryCalculateVector3(from, to, c.t, c.duration, linear, c.loop, c.loops);
        EXPECT_EQ(running, c.running) << c.what;
        // A zero duration has to be settled before t is divided by it, as 0 / 0 would give NaN.
        EXPECT_FALSE(std::isnan(value.x)) << c.what;
        EXPECT_NEAR(value.x, 10.0f * c.fraction, 1e-5f) << c.what;
        EXPECT_NEAR(value.z, 30.0f * c.fraction, 1e-5f) << c.what;
    }
    // Running from -1 to 3, this curve gives -0.6 at 0.1 and 2.6 at 0.9. Clamped, these are 0 and
    // 1, so the result is exactly an end point and not a point beyond it.
    const plat::AnimationCurve overshoot = plat::AnimationCurve::linear(0.0f, -1.0f, 1.0f, 3.0f);
    EXPECT_EQ(AnimationUtilities::TryCalculateVector3(from, to, 0.1f, 1.0f, overshoot, LoopType::None, 1).second, from)
        << "the curve is clamped to [0, 1]";
    EXPECT_EQ(AnimationUtilities::TryCalculateVector3(from, to, 0.9f, 1.0f, overshoot, LoopType::None, 1).second, to);
}

TEST(AnimationUtilities, ACopyOfAnOverrideIsMergedIntoWithItsOwnRealOverridesWinning) {
    auto clip = [](const char* name) {
        auto c = std::make_shared<plat::AnimationClip>();
        c->set_name(name);
        return c;
    };
    const auto run = clip("run"), jump = clip("jump"), roll = clip("roll");
    const auto runCharacter = clip("run_character"), runBoard = clip("run_board"), jumpBoard = clip("jump_board");
    auto base = std::make_shared<plat::AnimatorController>();
    base->layers = {
        {"Base", 1.0f, {{"Run", run, 1.0f, {}}, {"Jump", jump, 1.0f, {}}, {"Roll", roll, 1.0f, {}}}, "", {}}};
    plat::AnimatorOverrideController character(base);
    character.set_name("Dasher");
    character.apply_overrides({{run, runCharacter}, {jump, jump}});  // jump "overridden" by itself: no real one
    plat::AnimatorOverrideController board(base);
    board.set_name("Board");
    board.apply_overrides({{run, runBoard}, {jump, jumpBoard}});

    const auto copy = AnimationUtilities::CreateAnimatorOverrideController(character);
    EXPECT_EQ(copy->name(), "Dasher");
    EXPECT_EQ(copy->runtime_animator_controller(), base);
    EXPECT_EQ(copy->overrides(), character.overrides());

    // The source comes first and the target second. Both have a clip for run, and the target's
    // stays; jump mapped to itself counts as free in the target, so the board's clip moves in.
    AnimationUtilities::MergeAnimatorOverrideControllers(board, *copy);
    EXPECT_EQ(copy->name(), "Dasher + Board");
    EXPECT_EQ(copy->effective_clip(run), runCharacter) << "a real override of the target wins";
    EXPECT_EQ(copy->effective_clip(jump), jumpBoard);
    EXPECT_EQ(copy->effective_clip(roll), roll) << "neither overrides it";
    // The copy now maps jump to jumpBoard, so an unchanged original shows that the two do not
    // share their override list.
    EXPECT_EQ(character.effective_clip(jump), jump) << "the original is left alone";
    EXPECT_EQ(board.name(), "Board");
}

}  // namespace
}  // namespace zarn::tubeway2
