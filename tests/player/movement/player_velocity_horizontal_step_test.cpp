/*
 * Checks how a lane change becomes lateral velocity, first case by case and then over a whole
 * crossing. The step reads the lane, the position and the forward speed, writes
 * Velocity.Horizontal, and closes the lane change once the target centre is near enough. It does
 * not move the player, so the tests set or advance Position themselves.
 */
#include "player/movement/player_velocity_horizontal_step.hpp"

#include <gtest/gtest.h>

#include "player/support/player_scene.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::PlayerScene;

TEST(PlayerVelocityHorizontalStep, LateralSpeedFollowsTheLaneChange) {
    PlayerScene scene;
    scene.config._laneChangeReturnDistance = 3.0f;
    auto group = scene.Group({std::make_shared<PlayerVelocityHorizontalStep>(scene.config)});
    const float dt = scene.shared.Time.DeltaFixed;
    const PlayerLaneComponent middle = PlayerLaneComponent::Unmoving(0);
    const PlayerLaneComponent right = PlayerLaneComponent::Unmoving(1);

    struct Case {
        const char* name;
        PlayerLaneComponent lane;
        float x, forward;
        float horizontal;
        bool stillMoving;
        int current;
    };
    // Lanes are 3 units apart, so lateral speed is forward speed times 3 over the forward distance
    // of the change: 18 * 3 / 4.5 = 12, or 18 * 3 / 3 = 18 for a forced return. At 2.8 the
    // remaining 0.2 is too far to snap; at 2.88 the remaining 0.12 is covered in one step whatever
    // the forward speed.
    const Case cases[] = {
        {"not changing lane", middle, 0.0f, 18.0f, 0.0f, false, 0},
        {"crossing a lane takes 4.5 forward", PlayerLaneComponent::MoveRightFrom(middle), 0.0f, 18.0f, 12.0f, true, 0},
        {"to the left", PlayerLaneComponent::MoveLeftFrom(middle), 0.0f, 18.0f, -12.0f, true, 0},
        {"short of the snap", PlayerLaneComponent::MoveRightFrom(middle), 2.8f, 18.0f, 12.0f, true, 0},
        {"past the snap the step lands on the centre", PlayerLaneComponent::MoveRightFrom(middle), 2.88f, 18.0f,
         (3.0f - 2.88f) / dt, false, 1},
        {"towards the wall nothing here stops it", PlayerLaneComponent::MoveRightFrom(right), 5.5f, 18.0f, 12.0f, true,
         1},
        {"a forced return uses the return distance", PlayerLaneComponent::ForcedMoveTo(right, 0), 1.0f, 18.0f, -18.0f,
         true, 1},
        {"no forward speed (dying): no lateral speed", PlayerLaneComponent::MoveRightFrom(middle), 1.0f, 0.0f, 0.0f,
         true, 0},
        {"no forward speed: a change past the snap still completes", PlayerLaneComponent::MoveRightFrom(middle), 2.88f,
         0.0f, (3.0f - 2.88f) / dt, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.Get<PlayerLaneComponent>() = c.lane;
        scene.Get<Position>().X = c.x;
        // The stale lateral speed of 5 shows that the step overwrites the value, even with 0 when
        // no lane change is under way.
        scene.Get<Velocity>() = Velocity{5.0f, 0.0f, c.forward};
        group->run();
        EXPECT_NEAR(scene.Get<Velocity>().Horizontal, c.horizontal, 1e-3f);
        const PlayerLaneComponent& lane = scene.Get<PlayerLaneComponent>();
        EXPECT_EQ(lane.IsMoving, c.stillMoving);
        EXPECT_EQ(lane.Current, c.current);
        // Finishing must clear the whole change, including the forced flag, so that nothing of it
        // carries into the next one.
        if (!c.stillMoving) {
            EXPECT_FALSE(lane.IsForced);
            EXPECT_EQ(lane.Direction, Lanes::Direction::None);
            EXPECT_EQ(lane.Distance, 0.0f);
            EXPECT_EQ(lane.Progress, 0.0f);
        }
    }
}

TEST(PlayerVelocityHorizontalStep, ALaneChangeAtTheStartSpeedEndsOnTheTargetCentre) {
    // Moving the position by hand by each step's velocity, as the move step would.
    PlayerScene scene;
    auto group = scene.Group({std::make_shared<PlayerVelocityHorizontalStep>(scene.config)});
    const float dt = scene.shared.Time.DeltaFixed;
    scene.Get<PlayerLaneComponent>() = PlayerLaneComponent::MoveRightFrom(scene.Get<PlayerLaneComponent>());
    scene.Get<Velocity>().Forward = 18.0f;
    int steps = 0;
    // The bound of 100 keeps a lane change that never completes from hanging the test; the step
    // count below then fails instead.
    while (scene.Get<PlayerLaneComponent>().IsMoving && steps < 100) {
        group->run();
        scene.Get<Position>().X += scene.Get<Velocity>().Horizontal * dt;
        ++steps;
    }
    EXPECT_FLOAT_EQ(scene.Get<Position>().X, 3.0f);
    EXPECT_EQ(scene.Get<PlayerLaneComponent>().Current, 1);
    // 0.25 s at 12 units/s, the last 0.15 units in one snapping step.
    EXPECT_EQ(steps, 30) << "forward distance " << steps * dt * 18.0f;
}

}  // namespace
}  // namespace zarn::tubeway2
