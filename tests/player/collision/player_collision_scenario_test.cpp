// The whole fixed-step pipeline running the player into the shipped obstacle shapes: the real
// contacts come out of the physics and the collision steps decide what they mean.
#include <gtest/gtest.h>

#include <functional>

#include "player/model/collision/player_collisions_component.hpp"
#include "player/model/movement/commands/try_jump.hpp"
#include "player/model/movement/commands/try_lane.hpp"
#include "player/model/movement/commands/try_roll.hpp"
#include "player/model/movement/states/dying.hpp"
#include "player/model/movement/states/stumbling.hpp"
#include "player/support/player_pipeline.hpp"

namespace zarn::tubeway2 {
namespace {

using plat::Vec3;
using testing::PlayerPipeline;

// Collider boxes of the level prefabs, placed with their pivot at z 8 in the middle lane:
// centre and size as authored.
struct Shape {
    Vec3 center, size;
};
constexpr float kAt = 8.0f;
const Shape kLowBarrier{{0, 0.4f, kAt}, {2.6f, 0.8f, 0.6f}};
const Shape kHighBarrier{{0, 2.3f, kAt}, {2.6f, 2.2f, 0.4f}};
const Shape kBlock{{0, 1.6f, kAt}, {2.6f, 3.2f, 1.2f}};
// A train in the right lane alongside the player from its start.
const Shape kTrain{{3, 1.8f, 15}, {2.8f, 3.6f, 30}};

class PlayerCollisionScenario : public ::testing::Test {
protected:
    void Build(const Shape& shape) {
        run.Ground(2000.0f);
        run.Add<PlayerCollisionsComponent>().Setup();
        run.Box("Obstacle", shape.center - shape.size * 0.5f, shape.center + shape.size * 0.5f);
        run.FixedStep();  // onto the ground
    }
    void Seconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) run.Frame(1.0f / 60.0f);
    }
    bool Dying() { return run.Has<tubeway2::Dying>(); }

    PlayerPipeline run;
};

TEST_F(PlayerCollisionScenario, RunningIntoTheFrontOfABlockKills) {
    Build(kBlock);
    Seconds(1.0f);
    ASSERT_TRUE(Dying());
    EXPECT_EQ(run.Get<tubeway2::Dying>().Hit.ToString(), "Hit Obstacle Front Center Middle Middle");
    EXPECT_TRUE(run.Get<tubeway2::Dying>().Recoverable);
}

TEST_F(PlayerCollisionScenario, ChangingLaneIntoATrainStumblesAndReturns) {
    Build(kTrain);
    run.Add<TryLane>().Direction = Lanes::Direction::Right;
    Seconds(1.0f);
    EXPECT_FALSE(Dying());
    ASSERT_TRUE(run.Has<Stumbling>());
    EXPECT_EQ(run.Get<Stumbling>().Side, StumbleSide::Right);
    EXPECT_EQ(run.Get<PlayerLaneComponent>().Current, 0);
    EXPECT_NEAR(run.Get<Position>().X, 0.0f, 1e-3f) << "back in the middle lane";
}

TEST_F(PlayerCollisionScenario, ALowBarrierIsJumped) {
    Build(kLowBarrier);
    run.Add<TryJump>().Velocity = run.config.InitialJumpVelocity();
    Seconds(1.5f);
    EXPECT_FALSE(Dying());
    EXPECT_FALSE(run.Has<Stumbling>()) << "cleared";
    EXPECT_GT(run.Get<Position>().Z, kAt + 10.0f);
}

TEST_F(PlayerCollisionScenario, ALowBarrierNotJumpedIsALowStumble) {
    Build(kLowBarrier);
    Seconds(1.0f);
    EXPECT_FALSE(Dying());
    ASSERT_TRUE(run.Has<Stumbling>());
    EXPECT_EQ(run.Get<Stumbling>().Height, StumbleHeight::Low);
}

TEST_F(PlayerCollisionScenario, AHighBarrierIsRolledUnder) {
    Build(kHighBarrier);
    run.Add<TryRoll>().Duration = run.config.RollForSeconds();
    Seconds(1.0f);
    EXPECT_FALSE(Dying());
    EXPECT_FALSE(run.Has<Stumbling>());
    EXPECT_GT(run.Get<Position>().Z, kAt + 5.0f);
}

TEST_F(PlayerCollisionScenario, AHighBarrierMetStandingKills) {
    Build(kHighBarrier);
    Seconds(1.0f);
    ASSERT_TRUE(Dying());
    EXPECT_EQ(run.Get<tubeway2::Dying>().Hit.Height, CharacterCollision::Height::Top);
}

}  // namespace
}  // namespace zarn::tubeway2
