/*
 * Checks the step that moves the character controller by the player's velocity and writes
 * position, ground contact and controller size back. The fixture's group holds that step alone, so
 * a test sets Velocity, runs the group once per fixed step and reads the components. The contacts
 * test at the end instead builds a new scene for each table row, adds the vertical velocity step,
 * and compares what the runner collider recorded with the expected classification.
 */
#include "player/movement/player_move_step.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/base/math.hpp"
#include "player/movement/player_velocity_vertical_step.hpp"

#include "player/support/player_scene.hpp"

namespace zarn::tubeway2 {
namespace {

using testing::PlayerScene;

class PlayerMoveStepTest : public ::testing::Test {
protected:
    PlayerMoveStepTest() { scene.Ground(); }

    // Must stay above group and dt, whose initializers use it. The ground itself is added later,
    // in the constructor body.
    PlayerScene scene;
    std::unique_ptr<plat::ecs::Systems> group = scene.Group({std::make_shared<PlayerMoveStep>(scene.config)});
    const float dt = scene.shared.Time.DeltaFixed;
};

TEST_F(PlayerMoveStepTest, MovesTheControllerAndTakesPositionAndGroundContactFromIt) {
    // The downward 1 keeps the controller in touch with the ground; the forward 18 gives 18 / 120
    // = 0.15 units of Z in one step.
    scene.Get<Velocity>() = Velocity{0.0f, -1.0f, 18.0f};
    group->run();
    const Position& p = scene.Get<Position>();
    EXPECT_NEAR(p.Z, 18.0f * dt, 1e-5f);
    EXPECT_NEAR(p.Y, PlayerScene::RestY, 1e-4f);
    EXPECT_EQ(p.ToVector(), scene.controller->transform().position());
    // A reference into the pool, so the checks further down see the values written by the later
    // runs.
    const Character& character = scene.Get<Character>();
    EXPECT_TRUE(character.IsGrounded);
    EXPECT_EQ(character.GroundedDuration, 0.0f) << "the contact just changed";

    group->run();
    EXPECT_FLOAT_EQ(character.GroundedDuration, dt);
    EXPECT_EQ(character.AirborneDuration, 0.0f);

    // The first run leaves the ground and starts the airborne time at 0, the second adds one dt,
    // which is why two runs end at exactly dt.
    scene.Get<Velocity>().Vertical = 10.0f;
    group->run();
    group->run();
    EXPECT_FALSE(character.IsGrounded);
    EXPECT_EQ(character.GroundedDuration, 0.0f);
    EXPECT_FLOAT_EQ(character.AirborneDuration, dt);
}

TEST_F(PlayerMoveStepTest, AGroundedPlayerIsPressedDownAtOneUnitPerSecond) {
    scene.Get<Velocity>().Vertical = -1.0f;
    group->run();  // onto the ground
    ASSERT_TRUE(scene.Get<Character>().IsGrounded);
    // The contact has to exist before this, hence the first run and the ASSERT. A fall speed kept
    // while grounded would otherwise be there in full when the player leaves an edge.
    scene.Get<Velocity>().Vertical = -30.0f;
    group->run();
    EXPECT_EQ(scene.Get<Velocity>().Vertical, -1.0f);
    EXPECT_NEAR(scene.Get<Position>().Y, PlayerScene::RestY, 1e-4f);
}

TEST_F(PlayerMoveStepTest, ARollingPlayerGetsTheLowController) {
    scene.Add<Rolling>();
    group->run();
    EXPECT_EQ(scene.controller->height(), 0.675f);
    // The centre is half the height (0.675 / 2 = 0.3375), so the bottom of the controller stays at
    // the same level when it shrinks and grows.
    EXPECT_EQ(scene.controller->center(), plat::Vec3(0.0f, 0.3375f, 0.0f));
    scene.world.pool<Rolling>().del(scene.player);
    group->run();
    EXPECT_EQ(scene.controller->height(), 1.35f);
    EXPECT_EQ(scene.controller->center(), plat::Vec3(0.0f, 0.675f, 0.0f));
}

TEST_F(PlayerMoveStepTest, APlayerWithoutItsSceneObjectIsLeftWhereItWas) {
    // With this speed a normal run would move Z by 0.15, so Z staying at 0 shows that the move was
    // skipped.
    scene.Get<Velocity>().Forward = 18.0f;
    scene.engine.destroy(scene.controller->owner());
    scene.engine.step(0.0f);
    EXPECT_NO_THROW(group->run());
    EXPECT_EQ(scene.Get<Position>().Z, 0.0f);
}

// What the collision steps will see of each kind of contact: the move's contacts as the runner
// collider classified them, step by step.
TEST(PlayerMoveStepContacts, EachKindOfContactIsClassifiedForTheCollisionSteps) {
    using Facing = CharacterCollision::Facing;
    using Height = CharacterCollision::Height;
    using Offset = CharacterCollision::FrontalImpactOffset;
    using Depth = CharacterCollision::SideImpactDepth;
    // One row of the table: the scene to build, the constant speed to push with, and the
    // classification that every contact with the obstacle must have.
    struct Scenario {
        const char* name;
        std::function<void(PlayerScene&)> build;  // the ground and an obstacle named "Obstacle"
        plat::Vec3 start;
        float vx, vz;
        // Has to be long enough to reach the obstacle: at 18 units/s a step covers 0.15, so 60
        // steps cover 9 units.
        int steps;
        Facing facing;
        Height height;
        Offset offset;
        Depth depth;
        bool everyStepOnceTouched;  // pressed against it, it is reported by every move
    };
    const float y = PlayerScene::RestY;
    // Returns a builder that runs later, once the row's scene exists. It captures min and max by
    // value, because references to these parameters would dangle after the return.
    const auto obstacle = [](plat::Vec3 min, plat::Vec3 max) {
        return [=](PlayerScene& s) {
            s.Ground();
            s.Box("Obstacle", min, max);
        };
    };
    // Small differences in the boxes select the case. The corner box spans x -0.1 to 2.9, so a
    // player at x 0 meets it right at its left edge. Heights 0.2 and 0.5 lie on either side of the
    // step offset, so one is climbed as ground and the other is a low front hit.
    const Scenario scenarios[] = {
        {"front hit",
         obstacle({-1, 0, 5}, {1, 2, 8}),
         {0, y, 0},
         0,
         18,
         60,
         Facing::Front,
         Height::Center,
         Offset::Middle,
         Depth::Middle,
         true},
        {"front hit on a corner",
         obstacle({-0.1f, 0, 5}, {2.9f, 2, 8}),
         {0, y, 0},
         0,
         18,
         60,
         Facing::Front,
         Height::Center,
         Offset::LeftCorner,
         Depth::Middle,
         true},
        {"side hit while changing lane",
         obstacle({1.5f, 0, -5}, {4.5f, 2.5f, 40}),
         {0, y, 0},
         12,
         18,
         40,
         Facing::Right,
         Height::Center,
         Offset::Middle,
         Depth::Middle,
         true},
        {"low obstacle is stepped onto: ground",
         obstacle({-1, 0, 3}, {1, 0.2f, 8}),
         {0, y, 0},
         0,
         18,
         40,
         Facing::All,
         Height::All,
         Offset::Middle,
         Depth::Middle,
         false},
        {"obstacle above the step offset: a low front hit",
         obstacle({-1, 0, 3}, {1, 0.5f, 8}),
         {0, y, 0},
         0,
         18,
         40,
         Facing::Front,
         Height::Bottom,
         Offset::Middle,
         Depth::Middle,
         true},
        {"ramp: ground",
         [](PlayerScene& s) {
             s.Ground();
             // 20 degrees rising along +z, its top face meeting the ground at z 2.
             const float angle = 20.0f * plat::kDeg2Rad;
             // Unit vectors of the ramp: up is the normal of its top face, along points up the
             // slope. They are perpendicular, as the y and z products cancel.
             const plat::Vec3 up(0, std::cos(angle), -std::sin(angle)), along(0, std::sin(angle), std::cos(angle));
             auto& ramp = s.Box("Obstacle", {-1.5f, -0.5f, -5}, {1.5f, 0.5f, 5});
             // The box is 10 long, 1 thick and centred on the origin. From the foot at z 2, half
             // the length along the slope and half the thickness below the face give its centre,
             // which puts the top face's near edge on the ground.
             ramp.transform().set_position(plat::Vec3(0, 0, 2) + along * 5.0f - up * 0.5f);
             // Takes degrees, unlike the sine and cosine above. Minus 20 about x turns +z towards
             // +y, which matches along.
             ramp.transform().set_rotation(plat::angle_axis(-20.0f, plat::Vec3(1, 0, 0)));
         },
         {0, y, 0},
         0,
         18,
         60,
         Facing::All,
         Height::All,
         Offset::Middle,
         Depth::Middle,
         false},
        {"landing on an obstacle's top: ground",
         obstacle({-1.5f, 0, 1}, {1.5f, 1.5f, 12}),
         {0, 3, 0},
         0,
         18,
         60,
         Facing::All,
         Height::All,
         Offset::Middle,
         Depth::Middle,
         false},
        {"wall at the outer lane",
         obstacle({4.5f, 0, -5}, {5.5f, 3, 60}),
         {3, y, 0},
         12,
         18,
         30,
         Facing::Right,
         Height::Center,
         Offset::Middle,
         Depth::Middle,
         true},
    };

    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        PlayerScene scene(s.start);
        s.build(scene);
        // The vertical step comes first, so each move already uses the fall speed updated for that
        // step.
        auto group = scene.Group({std::make_shared<PlayerVelocityVerticalStep>(scene.config),
                                  std::make_shared<PlayerMoveStep>(scene.config)});
        int touching = 0, firstTouch = -1;
        std::vector<HitData> hits;
        for (int step = 0; step < s.steps; ++step) {
            Velocity& v = scene.Get<Velocity>();
            // Written before every move so that the push stays constant whatever the last contact
            // did to the velocity; Vertical is left to the steps.
            v.Horizontal = s.vx;
            v.Forward = s.vz;
            group->run();
            hits.clear();
            scene.collider->AddHits(hits);
            // Empties the collider so that the next pass reads the contacts of its own move only.
            scene.collider->Clear();
            bool touched = false;
            for (const HitData& hit : hits) {
                // Contacts with the ground are expected in most rows and are skipped, as is a hit
                // whose object no longer exists.
                if (hit.SceneObject.try_get() == nullptr || hit.SceneObject->name() != "Obstacle") continue;
                touched = true;
                // Takes the object from the hit itself, so the text comparison can differ only in
                // the four classified values.
                const HitData expected{s.facing, s.height, s.offset, s.depth, hit.SceneObject};
                EXPECT_EQ(hit.ToString(), expected.ToString()) << "step " << step;
            }
            if (touched) {
                ++touching;
                if (firstTouch < 0) firstTouch = step;
            }
        }
        // Without this a row that misses its obstacle would pass with nothing compared.
        ASSERT_GE(firstTouch, 0) << "never touched the obstacle";
        if (s.everyStepOnceTouched) {
            // Counts from the first touch to the last step: first touched at step 25 of 60, it
            // must be reported 35 times.
            EXPECT_EQ(touching, s.steps - firstTouch);
        }
    }
}

}  // namespace
}  // namespace zarn::tubeway2
