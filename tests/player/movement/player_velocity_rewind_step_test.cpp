/*
 * Checks that the rewind step leaves velocity alone without a Rewinding component, steers straight
 * at the checkpoint with one, and stops on arrival.
 */
#include "player/movement/player_velocity_rewind_step.hpp"

#include <gtest/gtest.h>

#include "player/support/player_scene.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::PlayerScene;

TEST(PlayerVelocityRewindStep, MovesStraightToTheCheckpointAndWaitsThere) {
    PlayerScene scene;
    auto group = scene.Group({std::make_shared<PlayerVelocityRewindStep>()});
    scene.Get<Position>() = Position{3.0f, 1.0f, 10.0f};
    scene.Get<Velocity>() = Velocity{1.0f, -9.0f, 18.0f};
    group->run();
    EXPECT_EQ(scene.Get<Velocity>().Forward, 18.0f) << "not rewinding: left alone";

    // The offset to the checkpoint is (-3, 0, -4), 5 long, so 2 units/s along it gives (-1.2, 0,
    // -1.6).
    scene.Add<Rewinding>() = Rewinding{plat::Vec3(0.0f, 1.0f, 6.0f), 2.0f, 0.0f, 2.5f};
    group->run();
    const Velocity& v = scene.Get<Velocity>();
    EXPECT_FLOAT_EQ(v.Horizontal, -1.2f);
    EXPECT_FLOAT_EQ(v.Vertical, 0.0f);
    EXPECT_FLOAT_EQ(v.Forward, -1.6f);

    // Being 0.05 off in height still counts as arrived.
    scene.Get<Position>() = Position{0.0f, 1.05f, 6.0f};
    group->run();
    EXPECT_EQ(scene.Get<Velocity>().ToVector(), plat::Vec3(0.0f));
}

}  // namespace
}  // namespace zarn::tubeway2
