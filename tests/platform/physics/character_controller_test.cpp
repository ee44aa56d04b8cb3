/*
 * Drives a character controller through small scenes and checks both where it ends up and which
 * contacts it reports on the way. Most tests build boxes, place a runner, call run for a number of
 * moves at a fixed speed, and then read the recorder, whose records hold the move's number, the
 * runner's position and the hit. The scenario table applies one set of contact rules to many
 * obstacles. The other tests single out one rule each, such as the step height, the slope limit,
 * the order of contacts or the refusal of bad calls.
 */
#include "platform/physics/character_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/physics/geometry.hpp"
#include "platform/testing/log_capture.hpp"
#include "support.hpp"

namespace plat::testing {
namespace {

constexpr float kBottomSafeHeight = 0.25f;  // the runner collider's: lower contacts are ground

bool near(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) { return glm::length(a - b) <= tolerance; }

// The contact rules the collision analysis is built on, per scenario: the touched collider's
// contacts lie on its surface, carry the expected face normal, and fall on the expected side
// of the ground line (position.y + BottomSafeHeight, position at the pivot).
struct Scenario {
    const char* name;
    std::function<void(PhysicsScene&)> build;
    Vec3 start;
    // Speeds are in units per second and run makes 120 moves a second, so a vz of 18 is 0.15 per
    // move and 60 steps cover 9 units when nothing is in the way.
    float vx, vz, vy;
    int steps;
    // The name the recorder's contacts are looked up by, so it must match an object that build
    // creates.
    const char* obstacle;
    Vec3 normal;  // of the first contact with the obstacle
    bool ground;  // its contacts count as ground contacts
    std::function<void(const Vec3& end)> end_check;
};

TEST(CharacterControllerScenarios, ContactsKeepTheRulesTheCollisionAnalysisNeeds) {
    const float angle = 20.0f * kDeg2Rad;
    // Two lengths recur in the end checks. A runner at rest keeps a gap of 0.08 above what it
    // stands on, and its axis stays 0.38 from a face, which is the 0.3 radius plus that gap.
    const Scenario scenarios[] = {
        {"front hit",
         [](PhysicsScene& s) {
             s.ground();
             s.box("Wall", Vec3(-1, 0, 5), Vec3(1, 2, 8));
         },
         Vec3(0, 0.08f, 0), 0, 18, 0, 60, "Wall", Vec3(0, 0, -1), false,
         [](const Vec3& end) { EXPECT_NEAR(end.z, 5.0f - 0.38f, 1e-3f) << "the runner stops at the face"; }},
        {"side hit while changing lane",
         [](PhysicsScene& s) {
             s.ground();
             s.box("Train", Vec3(1.5f, 0, -5), Vec3(4.5f, 2.5f, 40));
         },
         Vec3(0, 0.08f, 0), 12, 18, 0, 40, "Train", Vec3(-1, 0, 0), false,
         [](const Vec3& end) { EXPECT_NEAR(end.x, 1.5f - 0.38f, 1e-3f) << "the lane change is stopped"; }},
        {"low obstacle is stepped onto",
         [](PhysicsScene& s) {
             s.ground();
             // The top is at 0.2, so the runner ends at 0.2 + 0.08 = 0.28. The zero normal in this
             // row leaves the first contact's normal unchecked.
             s.box("Kerb", Vec3(-1, 0, 3), Vec3(1, 0.2f, 8));
         },
         Vec3(0, 0.08f, 0), 0, 18, 0, 40, "Kerb", Vec3(0, 0, 0), true,
         [](const Vec3& end) {
             EXPECT_GT(end.z, 4.0f) << "not stopped by a 0.2 high obstacle";
             EXPECT_NEAR(end.y, 0.28f, 1e-3f) << "standing on it";
         }},
        {"obstacle above the step offset blocks",
         [](PhysicsScene& s) {
             s.ground();
             s.box("Barrier", Vec3(-1, 0, 3), Vec3(1, 0.5f, 8));
         },
         Vec3(0, 0.08f, 0), 0, 18, 0, 40, "Barrier", Vec3(0, 0, -1), false,
         [](const Vec3& end) { EXPECT_NEAR(end.z, 3.0f - 0.38f, 1e-3f); }},
        {"ramp",
         [angle](PhysicsScene& s) {
             s.ground();
             // A 20 degree ramp rising along +z whose top face starts at the ground at z = 2.
             SceneObject& o = s.engine.create_object("Ramp");
             o.set_layer(kObstacleLayer);
             const float len = 10.0f, thick = 1.0f;
             const Vec3 up_normal(0, std::cos(angle), -std::sin(angle));
             const Vec3 along(0, std::sin(angle), std::cos(angle));
             // The box is placed by its centre. Half the length up the slope and half the
             // thickness below the surface puts the lower edge of the top face at y = 0, z = 2,
             // which the height formula in the end check relies on.
             o.transform().set_position(Vec3(0, 0, 2) + along * (len * 0.5f) - up_normal * (thick * 0.5f));
             o.transform().set_rotation(angle_axis(-20.0f, Vec3(1, 0, 0)));
             o.add_component<BoxCollider>().set_size(Vec3(3, thick, len));
         },
         Vec3(0, 0.08f, 0), 0, 18, 0, 60, "Ramp", Vec3(0, std::cos(angle), -std::sin(angle)), true,
         [angle](const Vec3& end) {
             EXPECT_GT(end.z, 6.0f);
             // Resting on the incline: the lower cap's centre a grown radius off the surface.
             const float expected = (end.z - 2.0f) * std::tan(angle) + 0.38f / std::cos(angle) - 0.3f;
             // The surface is (z - 2) * tan(angle) high. A cap centre 0.38 off it, measured square
             // to the slope, is 0.38 / cos(angle) above it, and the pivot is 0.3 below that
             // centre. At angle 0 this gives 0.38 - 0.3 = 0.08, the resting height on level
             // ground.
             EXPECT_NEAR(end.y, expected, 0.01f) << "climbing the ramp";
         }},
        {"landing", [](PhysicsScene& s) { s.ground(); }, Vec3(0, 3, 0), 0, 18, 0, 90, "Ground", Vec3(0, 1, 0), true,
         [](const Vec3& end) { EXPECT_NEAR(end.y, 0.08f, 1e-3f) << "resting a skin width above the ground"; }},
        {"landing on an obstacle's top",
         [](PhysicsScene& s) {
             s.ground();
             s.box("Wagon", Vec3(-1.5f, 0, 2), Vec3(1.5f, 1.5f, 12));
         },
         Vec3(0, 3, 0), 0, 18, 0, 60, "Wagon", Vec3(0, 1, 0), true,
         [](const Vec3& end) { EXPECT_NEAR(end.y, 1.58f, 1e-3f); }},
        {"wall at the outer lane",
         [](PhysicsScene& s) {
             s.ground();
             s.box("Wall", Vec3(4.5f, 0, -5), Vec3(5.5f, 3, 60));
         },
         Vec3(3, 0.08f, 0), 12, 18, 0, 30, "Wall", Vec3(-1, 0, 0), false,
         [](const Vec3& end) { EXPECT_NEAR(end.x, 4.5f - 0.38f, 1e-3f); }},
    };

    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // A new scene for each row keeps the colliders and records of one scenario out of the
        // next.
        PhysicsScene scene;
        s.build(scene);
        CharacterController& c = scene.runner(s.start);
        // run takes the vertical speed by address, so it gets a copy and the const table row stays
        // as it is.
        float vy = s.vy;
        scene.run(c, s.steps, s.vx, s.vz, &vy);

        const auto contacts = scene.recorder->of(s.obstacle);
        ASSERT_FALSE(contacts.empty()) << "no contact with " << s.obstacle;
        Collider* touched = contacts.front().hit.collider;
        ASSERT_NE(touched, nullptr);
        // A contact's normal has length 1, so a zero vector is free to mean that the row expects
        // no particular normal.
        if (s.normal != Vec3(0.0f)) {
            EXPECT_TRUE(near(contacts.front().hit.normal, s.normal)) << "first contact's normal";
        }
        for (const auto& r : contacts) {
            EXPECT_EQ(r.hit.collider, touched);
            // Passing the point as both ends makes a segment of no length, so the distance is that
            // of the point itself from the surface.
            const geometry::SegmentContact on =
                geometry::closest_to_segment(touched->world_shape(), r.hit.point, r.hit.point);
            EXPECT_NEAR(on.distance, 0.0f, 1e-4f) << "the point lies on the obstacle's surface, step " << r.step;
            // Comparing for equality tests both sides: a row with ground set to false fails if
            // even one contact falls below the line. With the pivot at 0.08 the line is at 0.33,
            // so the kerb's top at 0.2 is ground, while a wall contact at 0.755 is not.
            EXPECT_EQ(r.hit.point.y < r.position.y + kBottomSafeHeight, s.ground) << "ground line, step " << r.step;
            EXPECT_NEAR(glm::length(r.hit.normal), 1.0f, 1e-5f);
        }
        s.end_check(c.transform().position());
    }
}

TEST_F(PhysicsTest, AFaceThePlayerIsPressedAgainstIsReportedByEveryMove) {
    ground();
    BoxCollider& wall = box("Wall", Vec3(-1, 0, 2), Vec3(1, 2, 3));
    CharacterController& c = runner(Vec3(0, 0.08f, 0));
    run(c, 40, 0, 18);
    const auto hits = recorder->of("Wall");
    ASSERT_FALSE(hits.empty());
    const int first = hits.front().step;
    // Moves are numbered from 1. The runner touches at z = 2 - 0.38 = 1.62, which 0.15 per move
    // reaches in the 11th, so 40 - 11 + 1 = 30 reports are due. A controller that reported just
    // the first touch would give 1.
    EXPECT_EQ(static_cast<int>(hits.size()), 40 - first + 1) << "one report in each move from the first touch on";
    for (const auto& h : hits) {
        EXPECT_EQ(h.hit.collider, &wall);
        EXPECT_TRUE(near(h.hit.normal, Vec3(0, 0, -1)));
        EXPECT_NEAR(h.hit.point.z, 2.0f, 1e-5f);
        // The height is tied to the runner's pivot and not to the wall's middle: with the pivot at
        // 0.08 the contact is expected at 0.755.
        EXPECT_NEAR(h.hit.point.y, h.position.y + 0.675f, 1e-4f) << "at the capsule's own height";
    }
    const Bounds b = hits.back().hit.collider->bounds();
    EXPECT_TRUE(near(b.min(), Vec3(-1, 0, 2)) && near(b.max(), Vec3(1, 2, 3))) << "the touched collider's world bounds";
}

TEST_F(PhysicsTest, AnEdgeGivesTheNormalFromTheClosestPoint) {
    ground();
    box("Crate", Vec3(0.2f, 0, 3), Vec3(2.2f, 2, 5));  // its left front edge at x = 0.2
    CharacterController& c = runner(Vec3(0, 0.08f, 0));
    run(c, 30, 0, 18);
    const auto hits = recorder->of("Crate");
    ASSERT_FALSE(hits.empty());
    const Vec3 n = hits.front().hit.normal;
    // The runner's axis is at x = 0 and the edge at x = 0.2, so at a distance of 0.38 the normal
    // is about (-0.53, 0, -0.85). The normal of the front face would have x = 0 and fail here.
    EXPECT_LT(n.x, -0.1f);
    EXPECT_LT(n.z, -0.1f);
    EXPECT_NEAR(n.y, 0.0f, 1e-5f);
    // The edge is vertical, so the height of the contact is left out and x and z alone must match
    // it.
    EXPECT_TRUE(near(Vec3(hits.front().hit.point.x, 0, hits.front().hit.point.z), Vec3(0.2f, 0, 3)));
}

TEST_F(PhysicsTest, TriggersNeitherBlockNorReport) {
    ground();
    box("Coin", Vec3(-0.5f, 0, 2), Vec3(0.5f, 1, 3), kObstacleLayer, true);
    CharacterController& c = runner(Vec3(0, 0.08f, 0));
    run(c, 40, 0, 18);
    EXPECT_TRUE(recorder->of("Coin").empty());
    // Free running covers 40 * 0.15 = 6 units, while a solid box here would have stopped the
    // runner at 1.62.
    EXPECT_GT(c.transform().position().z, 5.0f);
}

TEST_F(PhysicsTest, TheLayerMatrixAppliesToContactsButNotToQueries) {
    ground();
    BoxCollider& wall = box("Wall", Vec3(-1, 0, 2), Vec3(1, 2, 3));
    world.ignore_layer_collision(kCharacterLayer, kObstacleLayer);
    CharacterController& c = runner(Vec3(0, 0.08f, 0));
    run(c, 40, 0, 18);
    EXPECT_TRUE(recorder->of("Wall").empty());
    EXPECT_GT(c.transform().position().z, 4.0f) << "passes through";

    // A ray has no layer of its own to pair with the wall's, so the ignored pair must not hide the
    // wall from it. The same goes for the overlap below.
    const auto hit = world.raycast(Vec3(0, 1, 0), Vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    Collider* found[4] = {};
    EXPECT_EQ(world.overlap_box(Vec3(0, 1, 2.5f), Vec3(0.1f), found), 1);
    EXPECT_EQ(found[0], &wall);
}

TEST_F(PhysicsTest, GroundedFollowsTheLastMove) {
    ground();
    // Starting in the air shows that a controller which has not moved yet is not grounded.
    CharacterController& c = runner(Vec3(0, 2, 0));
    EXPECT_FALSE(c.is_grounded());
    run(c, 60, 0, 0);
    EXPECT_TRUE(c.is_grounded());
    EXPECT_TRUE(has(c.collision_flags(), CollisionFlags::Below));
    // The state belongs to the latest move alone: the ground contact from the run above must not
    // carry over into a move that goes up.
    c.move(Vec3(0, 0.5f, 0));
    EXPECT_FALSE(c.is_grounded()) << "a move up leaves the ground";
    c.move(Vec3(0, 0, 0.1f));
    EXPECT_FALSE(c.is_grounded()) << "a move that does not press into the ground does not touch it";
}

TEST(CharacterControllerSlopes, AWalkableSlopeIsClimbedAndASteeperOneIsAWall) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case& k : {Case{30.0f, true}, Case{80.0f, false}}) {
        SCOPED_TRACE(k.degrees);
        PhysicsScene scene;
        scene.ground();
        SceneObject& o = scene.engine.create_object("Slope");
        const float a = k.degrees * kDeg2Rad;
        const Vec3 up_normal(0, std::cos(a), -std::sin(a)), along(0, std::sin(a), std::cos(a));
        // The slope is 4 long and 1 thick, and its top face starts at y = 0, z = 2, so the runner
        // meets the foot of the slope and not the end of the box.
        o.transform().set_position(Vec3(0, 0, 2) + along * 2.0f - up_normal * 0.5f);
        o.transform().set_rotation(angle_axis(-k.degrees, Vec3(1, 0, 0)));
        o.add_component<BoxCollider>().set_size(Vec3(3, 1, 4));
        CharacterController& c = scene.runner(Vec3(0, 0.08f, 0));
        scene.run(c, 60, 0, 6);
        // The run is 60 * 6 / 120 = 3 units. At z = 3 the 30 degree slope holds the pivot at about
        // 0.58 + 0.44 - 0.3 = 0.72, while a runner stopped at the steep one stays near 0.08, so
        // 0.5 separates the two.
        EXPECT_EQ(c.transform().position().y > 0.5f, k.climbs);
    }
}

TEST_F(PhysicsTest, MoveRejectsBadCallsClearly) {
    ground();
    CharacterController& c = runner(Vec3(0, 0.08f, 0));
    EXPECT_THROW(c.move(Vec3(std::nanf(""), 0, 0)), ArgumentOutOfRangeException);
    EXPECT_THROW(c.set_radius(0.0f), ArgumentOutOfRangeException);
    EXPECT_THROW(c.set_slope_limit(200.0f), ArgumentOutOfRangeException);

    // Calls move again from inside the hit callback. It catches the exception itself, so the outer
    // move can finish and the test can read the flag afterwards.
    struct Reentrant final : Component, IControllerHitReceiver {
        bool threw = false;
        void on_controller_hit(const ControllerHit& hit) override {
            try {
                hit.controller->move(Vec3(0, 0, 1));
            } catch (const InvalidOperationException&) {
                threw = true;
            }
        }
    };
    auto& reentrant = c.owner().add_component<Reentrant>();
    // The callback needs a contact to run, so this move presses down into the ground.
    c.move(Vec3(0, -0.1f, 0));
    EXPECT_TRUE(reentrant.threw) << "a move from inside a move's callback is refused";

    // The capture has to exist before the move whose message it is to hold. Moving a disabled
    // controller is logged and returns no flags, unlike the bad arguments above, which throw.
    LogCapture log;
    c.set_enabled(false);
    EXPECT_EQ(c.move(Vec3(0, 0, 1)), CollisionFlags::None);
    EXPECT_TRUE(log.contains("not active and enabled ('Player')"));
}

TEST_F(PhysicsTest, AMoveShorterThanTheMinimumDoesNothing) {
    ground();
    CharacterController& c = runner(Vec3(0, 1, 0));
    c.set_min_move_distance(0.01f);
    c.move(Vec3(0, 0, 0.005f));
    // The comparison is exact because a move that is skipped must leave the position untouched,
    // with not even a rounding error.
    EXPECT_EQ(c.transform().position(), Vec3(0, 1, 0));
    c.move(Vec3(0, 0, 0.02f));
    EXPECT_NEAR(c.transform().position().z, 0.02f, 1e-6f);
}

TEST_F(PhysicsTest, ContactsComeInTheOrderTheyHappenThenByCreation) {
    ground();
    // The two boxes share the front plane z = 4 and meet at x = 0, straight ahead of the runner,
    // so it touches both at the same distance and creation order alone can separate them.
    box("B", Vec3(-1, 0, 4), Vec3(0, 2, 5));
    box("A", Vec3(0, 0, 4), Vec3(1, 2, 5));  // made later: after B within the same sub-step
    CharacterController& c = runner(Vec3(0, 0.08f, 0));
    run(c, 40, 0, 18);
    std::vector<std::string> order;
    // Every move against the boxes reports both again, so just the records of the last move are
    // compared. back() is reached only inside the loop, where records cannot be empty.
    for (const auto& r : recorder->records)
        if (r.object != "Ground" && r.step == recorder->records.back().step) order.push_back(r.object);
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
}

TEST(CharacterControllerSteps, OnlyObstaclesLowerThanTheStepOffsetAreSteppedOnto) {
    struct Case {
        float height;
        bool climbs;
    };
    // 0.29 and 0.31 lie closely on either side of the limit, so a small shift in the step rule
    // shows up here.
    for (const Case& k : {Case{0.1f, true}, Case{0.29f, true}, Case{0.31f, false}, Case{0.45f, false}}) {
        SCOPED_TRACE(k.height);
        PhysicsScene scene;
        scene.ground();
        scene.box("Step", Vec3(-1, 0, 2), Vec3(1, k.height, 6));
        CharacterController& c = scene.runner(Vec3(0, 0.08f, 0));
        scene.run(c, 30, 0, 18);
        // A climbing runner covers at most 30 * 0.15 = 4.5 units and the step reaches to z = 6, so
        // it is still on top when its height is checked.
        EXPECT_EQ(c.transform().position().z > 2.0f, k.climbs);
        if (k.climbs) {
            EXPECT_NEAR(c.transform().position().y, k.height + 0.08f, 1e-3f);
        }
    }
}

TEST_F(PhysicsTest, TheSeamBetweenTwoLevelGroundBoxesDoesNotSlowTheRunner) {
    box("Ahead", Vec3(-5, -1, 5), Vec3(5, 0, 50), kGroundLayer);  // made first, so met first
    box("Behind", Vec3(-5, -1, -50), Vec3(5, 0, 5), kGroundLayer);
    CharacterController& c = runner(Vec3(0, 0.08f, 0));
    run(c, 60, 0, 18);
    // At full speed the runner covers 9 units and so crosses the seam at z = 5. A contact with the
    // end face of the box ahead would cost distance here.
    EXPECT_NEAR(c.transform().position().z, 60 * 18.0f / 120.0f, 1e-3f);
    EXPECT_NEAR(c.transform().position().y, 0.08f, 1e-4f);
    for (const auto& r : recorder->records) EXPECT_TRUE(r.hit.point.y < r.position.y + kBottomSafeHeight) << r.object;
}

}  // namespace
}  // namespace plat::testing
