/*
 * Checks the vertical velocity step: gravity accumulates in Velocity.Vertical, while a Curving arc
 * can replace it with the speed that puts the player on the arc. The fixture runs this step alone,
 * so Position changes only where a test sets it. The arc is judged at the z the player will reach
 * after the step, which is why forward speed matters here.
 */
#include "player/movement/player_velocity_vertical_step.hpp"

#include <gtest/gtest.h>

#include "player/model/jump_utils.hpp"
#include "player/support/player_scene.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::PlayerScene;

class PlayerVelocityVerticalStepTest : public ::testing::Test {
protected:
    // On an arc of apex 2 over z 10..20, at its start.
    Curving& StartArc(float height = 2.0f) {
        scene.Get<Position>() = Position{0.0f, 1.0f, 10.0f};
        scene.Get<Velocity>().Forward = 18.0f;
        Curving& arc = scene.Add<Curving>();
        arc.Height = height;
        arc.StartY = 1.0f;
        arc.StartZ = 10.0f;
        arc.EndZ = 20.0f;
        arc.EndZReal = 20.0f;
        return arc;
    }

    PlayerScene scene;
    // Needs the scene above it, as members are initialised in declaration order.
    std::unique_ptr<plat::ecs::Systems> group =
        scene.Group({std::make_shared<PlayerVelocityVerticalStep>(scene.config)});
    const float dt = scene.shared.Time.DeltaFixed;
};

TEST_F(PlayerVelocityVerticalStepTest, GravityPullsAndADyingPlayerStops) {
    scene.Get<Velocity>().Vertical = 2.0f;
    group->run();
    EXPECT_FLOAT_EQ(scene.Get<Velocity>().Vertical, 2.0f - 30.0f * dt);
    scene.Add<Dying>();
    group->run();
    EXPECT_EQ(scene.Get<Velocity>().Vertical, 0.0f);
}

TEST_F(PlayerVelocityVerticalStepTest, ARisingArcLiftsThePlayerOntoIt) {
    Curving& arc = StartArc();
    group->run();
    // The player will be at z 10.15 after this step (18 / 120 = 0.15), so the velocity has to
    // close the gap to the arc's height there, not at the current z.
    const float nextZ = 10.0f + 18.0f * dt;
    const float onArc = 1.0f + JumpCurve::GetHeightAtPoint(nextZ - 10.0f, 10.0f, 2.0f);
    EXPECT_NEAR(scene.Get<Velocity>().Vertical, (onArc - 1.0f) / dt, 1e-3f);
    EXPECT_FLOAT_EQ(arc.Progress, 1.0f / 10.0f) << "the remaining distance, clamped to 1, over the arc's length";

    // Above the arc (or where it descends) gravity alone acts.
    scene.Get<Position>().Y = 5.0f;
    scene.Get<Velocity>().Vertical = 0.0f;
    group->run();
    EXPECT_FLOAT_EQ(scene.Get<Velocity>().Vertical, -30.0f * dt);
}

TEST_F(PlayerVelocityVerticalStepTest, PastItsEndTheArcNoLongerActs) {
    Curving& arc = StartArc();
    // One step ahead is z 20.1, past the end at 20. The player is put below the start height,
    // where an arc still acting would lift it.
    scene.Get<Position>().Z = 19.95f;
    scene.Get<Position>().Y = 0.0f;
    group->run();
    EXPECT_FLOAT_EQ(scene.Get<Velocity>().Vertical, -30.0f * dt);
    EXPECT_EQ(arc.Progress, 0.0f);
}

TEST_F(PlayerVelocityVerticalStepTest, AFlatArcOnlyLiftsAPlayerBelowItsStart) {
    StartArc(0.0f);
    group->run();
    EXPECT_FLOAT_EQ(scene.Get<Velocity>().Vertical, -30.0f * dt) << "at the start height";
    // Half a unit below the start is made up in one step, and the earlier fall of 30 * dt is
    // replaced, not added to.
    scene.Get<Position>().Y = 0.5f;
    group->run();
    EXPECT_FLOAT_EQ(scene.Get<Velocity>().Vertical, 0.5f / dt);
}

TEST_F(PlayerVelocityVerticalStepTest, AnArcOfNoLengthHasNoProgress) {
    Curving& arc = StartArc();
    // Progress divides by the arc's length, which is now 0.
    arc.EndZ = arc.EndZReal = arc.StartZ;
    group->run();
    EXPECT_EQ(arc.Progress, 0.0f) << "not NaN";
}

}  // namespace
}  // namespace zarn::tubeway2
