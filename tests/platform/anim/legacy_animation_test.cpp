/*
 * Plays a clip through LegacyAnimation by setting a state's speed and time, calling play and
 * stepping the engine. The component derives its states from the default clip and the clip list,
 * and play starts the default's state from the time it already holds.
 */
#include "platform/anim/legacy_animation.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "clips.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/engine/engine.hpp"

namespace plat::testing {
namespace {

TEST(LegacyAnimation, PlayRunsTheDefaultClipsStateForwardOrBackFromWhereItWasSetUntilItsEnd) {
    Engine engine;
    LegacyAnimation& animation = engine.create_object("Spray").add_component<LegacyAnimation>();
    animation.clip = clip("spray", 1.0f, false);
    // The default clip is listed second here, yet its state must come first and must not appear
    // twice.
    animation.clips = {clip("idle", 2.0f, true), animation.clip};
    ASSERT_EQ(animation.states().size(), 2u) << "the default's state first, each clip once";
    EXPECT_EQ(animation.states()[0].name, "spray");
    EXPECT_FLOAT_EQ(animation.states()[0].length(), 1.0f);
    EXPECT_FALSE(animation.is_playing());

    AnimationState& spray = animation.states()[0];
    // Backward play starts at the end: 1.0 - 2 * 0.25 = 0.5 after the first step. The second would
    // reach -0.5 and is held at 0, which ends the playing.
    spray.speed = -2.0f;
    spray.time = spray.length();
    animation.states()[1].playing = true;
    ASSERT_TRUE(animation.play());
    EXPECT_FALSE(animation.states()[1].playing) << "the others stop";
    engine.step(0.25f);
    EXPECT_FLOAT_EQ(spray.time, 0.5f);
    EXPECT_TRUE(animation.is_playing());
    engine.step(0.5f);
    EXPECT_FLOAT_EQ(spray.time, 0.0f) << "it stops at its start";
    EXPECT_FALSE(animation.is_playing());

    LegacyAnimation& none = engine.create_object("None").add_component<LegacyAnimation>();
    EXPECT_FALSE(none.play()) << "no default clip";
}

}  // namespace
}  // namespace plat::testing
