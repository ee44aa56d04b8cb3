/*
 * Steps an engine by hand and compares the angle a local-rotation tween has reached, the number of
 * completions and the state of its handle with worked values. The fixture owns the engine, the
 * rotated object and the completion counter; a test starts a tween, steps time, then reads all
 * three. Since time moves only through engine.step, the expected angles follow from the summed
 * steps and the easing curve.
 */
#include "platform/tween/tweens.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"

namespace plat::testing {
namespace {

// The angle of the object's local rotation from the identity, in degrees.
float TurnedBy(const Transform& t) { return angle_between(quat_identity(), t.local_rotation()); }

struct Tween : ::testing::Test {
    Engine engine;
    // Needs the engine declared above it: members are initialised in order of declaration.
    SceneObject& rig = engine.create_object("Rig");
    int completed = 0;

    // The duration is that of one pass, so the default two yoyo loops of 1 s take 2 s in all: out
    // to 40 degrees, then back.
    TweenHandle Lean(float duration, int loops = 2) {
        return rotate_local(rig.transform(), Vec3(0, 40, 0), duration, loops, LoopType::Yoyo, [this] { ++completed; });
    }
};

TEST_F(Tween, EasesOutQuadThenYoyosBackAndCompletesOnce) {
    const TweenHandle lean = Lean(1.0f);
    EXPECT_EQ(lean.euler_target(), Vec3(0, 40, 0));
    EXPECT_EQ(lean.duration(), 1.0f);
    EXPECT_EQ(lean.loops(), 2);
    EXPECT_EQ(lean.loop_type(), LoopType::Yoyo);

    // 40 * x (2 - x) on the way out, the same mirrored in time on the way back.
    struct Step {
        float seconds;
        float degrees;
    };
    // The seconds are increments. At 0.25 s the angle is 40 * 0.25 * 1.75 = 17.5; the 0.5 s step
    // goes from 0.75 s over the turn to 1.25 s, the mirror of 0.75 s, hence 37.5 twice.
    const Step steps[] = {{0.25f, 17.5f}, {0.25f, 30.0f}, {0.25f, 37.5f},
                          {0.5f, 37.5f},  {0.25f, 30.0f}, {0.25f, 17.5f}};
    float at = 0.0f;
    for (const Step& s : steps) {
        engine.step(s.seconds);
        at += s.seconds;
        EXPECT_NEAR(TurnedBy(rig.transform()), s.degrees, 1e-2f) << "at " << at << " s";
        EXPECT_EQ(completed, 0) << "at " << at << " s";
    }
    engine.step(0.25f);
    EXPECT_NEAR(TurnedBy(rig.transform()), 0.0f, 1e-3f) << "the yoyo ends where it started";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(lean.active());
    engine.step(1.0f);
    EXPECT_EQ(completed, 1) << "on-complete runs once";
    EXPECT_EQ(Tweens::of(engine).active_count(), 0u);
}

TEST_F(Tween, KillStopsWhereItIsWithoutCompletingUnlessAsked) {
    TweenHandle lean = Lean(1.0f, 1);
    engine.step(0.5f);
    lean.kill();
    const Quat stopped = rig.transform().local_rotation();
    EXPECT_NEAR(TurnedBy(rig.transform()), 30.0f, 1e-2f);
    engine.step(1.0f);
    EXPECT_EQ(rig.transform().local_rotation(), stopped);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(lean.active());

    // The target is absolute: from the 30 degrees left by the first tween, this one ends at 40,
    // not at 70.
    TweenHandle again = Lean(1.0f, 1);
    engine.step(0.1f);
    again.kill(true);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(TurnedBy(rig.transform()), 40.0f, 1e-3f) << "completing takes the end pose";
    again.kill(true);
    EXPECT_EQ(completed, 1) << "a tween that ended is not completed twice";
}

TEST_F(Tween, AdvancesByScaledTime) {
    Lean(1.0f, 1);
    engine.set_time_scale(0.0f);
    engine.step(0.5f);
    EXPECT_EQ(TurnedBy(rig.transform()), 0.0f) << "a paused game holds the tween";
    engine.set_time_scale(0.5f);
    // 1 s at scale 0.5 advances the tween by 0.5 s: 40 * 0.5 * 1.5 = 30.
    engine.step(1.0f);
    EXPECT_NEAR(TurnedBy(rig.transform()), 30.0f, 1e-2f) << "half speed: half a second played";
}

TEST_F(Tween, AnObjectDestroyedMidwayStopsItWithoutCompleting) {
    const TweenHandle lean = Lean(1.0f);
    engine.step(0.5f);
    rig.destroy();
    engine.step(0.1f);
    EXPECT_FALSE(lean.active());
    // Longer than the 1.5 s the lean had left, so a tween still running would have completed by
    // now.
    engine.step(2.0f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tweens::of(engine).active_count(), 0u);
}

// A lean over a distance at forward speed 0 has an infinite or NaN duration.
TEST_F(Tween, ZeroNaNAndInfiniteDurationsNeverBreakTheFrame) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float duration : {0.0f, -1.0f, nan}) {
        completed = 0;
        // The tween starts from the current rotation, so each round needs the same start pose for
        // the yoyo to end at 0.
        rig.transform().set_local_rotation(quat_identity());
        const TweenHandle lean = Lean(duration);
        engine.step(0.01f);
        EXPECT_EQ(completed, 1) << duration;
        EXPECT_FALSE(lean.active()) << duration;
        EXPECT_NEAR(TurnedBy(rig.transform()), 0.0f, 1e-3f) << duration << ": the yoyo's end pose";
    }
    completed = 0;
    const TweenHandle forever = Lean(inf);
    engine.step(100.0f);
    EXPECT_TRUE(forever.active());
    EXPECT_EQ(TurnedBy(rig.transform()), 0.0f);
    EXPECT_EQ(completed, 0);
}

TEST_F(Tween, ACompletionMayStartTheNextTween) {
    // Declared outside the callback, which fills it by reference during the step below.
    TweenHandle second;
    rotate_local(rig.transform(), Vec3(0, 0, 10), 0.5f, 1, LoopType::Restart,
                 [&] { second = rotate_local(rig.transform(), Vec3(0, 0, 20), 0.5f, 1, LoopType::Restart); });
    engine.step(0.5f);
    EXPECT_TRUE(second.active());
    EXPECT_NEAR(TurnedBy(rig.transform()), 10.0f, 1e-3f) << "the new tween starts with the next frame";
    engine.step(0.5f);
    EXPECT_NEAR(TurnedBy(rig.transform()), 20.0f, 1e-3f);
}

}  // namespace
}  // namespace plat::testing
