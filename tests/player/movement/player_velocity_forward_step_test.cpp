/*
 * Runs the forward velocity step alone on a scene player and reads back Speed, where the ramp and
 * its remap are kept, and Velocity, which takes the actual speed unless the player is dying.
 */
#include "player/movement/player_velocity_forward_step.hpp"

#include <gtest/gtest.h>

#include "player/support/player_scene.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::PlayerScene;

TEST(PlayerVelocityForwardStep, TheUnmappedSpeedGrowsAndTheRemapSetsTheForwardSpeed) {
    PlayerScene scene;
    auto group = scene.Group({std::make_shared<PlayerVelocityForwardStep>(scene.config)});
    for (int i = 0; i < 120; ++i) group->run();

    const Speed& speed = scene.Get<Speed>();
    EXPECT_NEAR(speed.Unmapped, 18.092f, 1e-4f) << "one second at 0.092 units/s per second";
    EXPECT_FLOAT_EQ(speed.Actual, speed.Unmapped) << "a linear curve";
    EXPECT_FLOAT_EQ(speed.Normalized, (speed.Actual - 18.0f) / 18.0f);
    EXPECT_FLOAT_EQ(scene.Get<Velocity>().Forward, speed.Actual);

    // The overrides reshape the remap but not the normalised speed.
    scene.config.SetSpeedOverrides(20.0f, 30.0f);
    // The unmapped speed is still about 18.09, so it clamps up to the lower override of 20, and
    // the normalised speed measures that from 18: (20 - 18) / 18.
    group->run();
    EXPECT_FLOAT_EQ(speed.Actual, 20.0f);
    EXPECT_FLOAT_EQ(speed.Normalized, 2.0f / 18.0f);
}

TEST(PlayerVelocityForwardStep, ADyingPlayerStopsAndKeepsItsSpeed) {
    PlayerScene scene;
    auto group = scene.Group({std::make_shared<PlayerVelocityForwardStep>(scene.config)});
    group->run();
    // A copy, since a reference would follow the component and compare it with itself.
    const Speed before = scene.Get<Speed>();
    scene.Add<Dying>();
    group->run();
    EXPECT_EQ(scene.Get<Velocity>().Forward, 0.0f);
    EXPECT_EQ(scene.Get<Speed>().Unmapped, before.Unmapped);
    EXPECT_EQ(scene.Get<Speed>().Actual, before.Actual);
}

}  // namespace
}  // namespace zarn::tubeway2
