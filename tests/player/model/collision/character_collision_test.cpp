/*
 * Checks how a contact between the player and a box is sorted by facing, height, frontal offset
 * and side depth. The facing and height tests build a player and boxes and pass a hand-made
 * controller hit to AnalyzeHit, so nothing has to move; the offset and depth tests call their
 * functions directly with bounds. The last test makes a real move and reads the hits back from the
 * runner collider. Configure changes static tolerances, which the fixture's destructor puts back.
 */
#include "player/model/collision/character_collision.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/physics/physics_world.hpp"
#include "player/model/collision/hit_data.hpp"
#include "player/model/collision/runner_character_controller_collider.hpp"

namespace zarn::tubeway2 {
namespace {

using plat::Vec3;
using Facing = CharacterCollision::Facing;
using Height = CharacterCollision::Height;
using Offset = CharacterCollision::FrontalImpactOffset;
using Depth = CharacterCollision::SideImpactDepth;

// A player object with a controller and the runner collider, and boxes to touch. The
// tolerances are process-wide, so every test leaves them at their defaults.
class CharacterCollisionTest : public ::testing::Test {
protected:
    CharacterCollisionTest() : physics(plat::PhysicsWorld::of(engine)) {}
    ~CharacterCollisionTest() override {
        CharacterCollision::Configure(
            CharacterCollision::DefaultStumbleCornerTolerance, CharacterCollision::DefaultFrontCornerTolerance,
            CharacterCollision::DefaultBottomAreaHeight, CharacterCollision::DefaultTopAreaHeight);
    }

    // Takes two opposite corners and turns them into a centre and a size: corners (-1, 0, 1) and
    // (1, 3, 3) give position (0, 1.5, 2) and size (2, 3, 2).
    plat::BoxCollider& Box(const std::string& name, const Vec3& min, const Vec3& max) {
        plat::SceneObject& o = engine.create_object(name);
        o.transform().set_position((min + max) * 0.5f);
        auto& box = o.add_component<plat::BoxCollider>();
        box.set_size(max - min);
        return box;
    }

    // Height 1 and no skin, so that with a bottom band of 0.5 the bottom line lies exactly at
    // position.y + 1.
    RunnerCharacterControllerCollider& Player(const Vec3& position) {
        plat::SceneObject& o = engine.create_object("Player");
        o.transform().set_position(position);
        controller = &o.add_component<plat::CharacterController>();
        controller->set_radius(0.3f);
        controller->set_height(1.0f);
        // Half the height, so the feet are exactly at the object's position and heights can be
        // counted from position.y.
        controller->set_center(Vec3(0, 0.5f, 0));
        controller->set_skin_width(0.0f);
        auto& collider = o.add_component<RunnerCharacterControllerCollider>();
        // Sets the ground line: 0.25 above the feet, hence 0.75 for a player at y 0.5.
        collider.SetBottomSafeHeight(0.25f);
        return collider;
    }

    // Hands AnalyzeHit a contact without any physics step. Player must have been called first,
    // since it sets the controller used here.
    HitData Analyze(const RunnerCharacterControllerCollider& collider, plat::BoxCollider& touched, const Vec3& point,
                    const Vec3& normal) {
        plat::ControllerHit hit;
        hit.controller = controller;
        hit.collider = &touched;
        hit.object = &touched.owner();
        hit.point = point;
        hit.normal = normal;
        return CharacterCollision::AnalyzeHit(collider, hit, 0.0f);
    }

    // Has to be declared before physics: members are initialised in declaration order, and the
    // reference is obtained from the engine.
    plat::Engine engine;
    plat::PhysicsWorld& physics;
    plat::CharacterController* controller = nullptr;
};

TEST_F(CharacterCollisionTest, AnalyzeHitClassifiesFacingAndHeight) {
    // The bottom line ends up above the top line, so the boxes are chosen to meet one condition at
    // a time. Low reaches 1.49, just under 1.5, but starts at 0; High starts at 1.41, just over
    // 1.4, but reaches 4.
    CharacterCollision::Configure(2.25f, 70.0f, 0.5f, 0.9f);
    // Player at y 0.5: ground below y 0.75, bottom line at 1.5, top line at 1.4.
    auto& player = Player(Vec3(0, 0.5f, 0));
    auto& wall = Box("Wall", Vec3(-1, 0, 1), Vec3(1, 3, 3));
    auto& flush = Box("Flush", Vec3(-1, 0, 1), Vec3(1, 1.5f, 3));
    auto& low = Box("Low", Vec3(-1, 0, 1), Vec3(1, 1.49f, 3));
    auto& high = Box("High", Vec3(-1, 1.41f, 1), Vec3(1, 4, 3));
    auto& train = Box("Train", Vec3(1, 0, -10), Vec3(3, 3, 10));

    struct Case {
        const char* name;
        plat::BoxCollider* touched;
        Vec3 point, normal;
        Facing facing;
        Height height;
    };
    // Its y of 1 is above the ground line at 0.75, so these contacts are not taken for ground.
    const Vec3 front(0, 1, 1);
    // The normal points from the obstacle to the player, so a negative x means an obstacle on the
    // right. The left and right rows share one box and one point and differ only in the normal,
    // which shows that the box's own position does not decide the side. The normal with x -0.5
    // sits on the limit and is 45 degrees off straight back, so it is neither side nor front.
    const Case cases[] = {
        {"a front face", &wall, front, Vec3(0, 0, -1), Facing::Front, Height::Center},
        {"a steep normal fails the frontal angle and has no side", &wall, front, Vec3(0, 0.8f, -0.6f), Facing::All,
         Height::Center},
        {"x of exactly -0.5 is no side", &wall, front, Vec3(-0.5f, 0, -0.5f), Facing::All, Height::Center},
        {"an obstacle on the right", &train, Vec3(1, 1, 0), Vec3(-1, 0, 0), Facing::Right, Height::Center},
        {"an obstacle on the left", &train, Vec3(1, 1, 0), Vec3(1, 0, 0), Facing::Left, Height::Center},
        {"a top exactly on the bottom line is not low", &flush, front, Vec3(0, 0, -1), Facing::Front, Height::Center},
        {"a top under the bottom line", &low, front, Vec3(0, 0, -1), Facing::Front, Height::Bottom},
        {"a bottom over the top line", &high, Vec3(0, 1.41f, 1), Vec3(0, 0, -1), Facing::Front, Height::Top},
        {"contact exactly on the ground line is an obstacle", &wall, Vec3(0, 0.75f, 1), Vec3(0, 0, -1), Facing::Front,
         Height::Center},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HitData hit = Analyze(player, *c.touched, c.point, c.normal);
        EXPECT_EQ(hit.Facing, c.facing);
        EXPECT_EQ(hit.Height, c.height);
    }
}

TEST_F(CharacterCollisionTest, AContactUnderTheGroundLineIsGroundWhateverItsNormal) {
    auto& player = Player(Vec3(0, 0.5f, 0));
    auto& wall = Box("Wall", Vec3(-1, 0, 1), Vec3(1, 3, 3));
    for (const Vec3& normal : {Vec3(0, 0, -1), Vec3(-1, 0, 0), Vec3(0, 1, 0)}) {
        // 0.7499 is just below the line at 0.5 + 0.25 = 0.75, while the table above has 0.75
        // itself counting as an obstacle. Ground is decided before the normal is considered, so
        // even a plain front normal leaves all four fields neutral.
        const HitData hit = Analyze(player, wall, Vec3(0, 0.7499f, 1), normal);
        EXPECT_EQ(hit.Facing, Facing::All);
        EXPECT_EQ(hit.Height, Height::All);
        EXPECT_EQ(hit.FrontalImpactOffset, Offset::Middle);
        EXPECT_EQ(hit.SideImpactDepth, Depth::Middle);
    }
}

TEST(CharacterCollision, FrontalImpactOffsetByWhereTheOverlapCentreLies) {
    struct Case {
        const char* name;
        float playerMin, playerMax, obstacleMin, obstacleMax;
        Offset expected;
    };
    // The centre of the overlap is measured from the obstacle's left edge and compared with a
    // margin of 0.99. For the 3 wide obstacle, the player at -1.2 to -0.6 has centre -0.9, which
    // is 0.6 in and so left; at 0.6 to 1.2 it is 2.4 in, beyond 3 - 0.99 = 2.01, and so right.
    // Past the left edge only the shared part from -1.5 to -1.2 counts, 0.15 in.
    const Case cases[] = {
        {"the middle of a lane-wide obstacle", -0.3f, 0.3f, -1.5f, 1.5f, Offset::Middle},
        {"its left third", -1.2f, -0.6f, -1.5f, 1.5f, Offset::LeftCorner},
        {"its right third", 0.6f, 1.2f, -1.5f, 1.5f, Offset::RightCorner},
        {"overlapping its left edge", -1.8f, -1.2f, -1.5f, 1.5f, Offset::LeftCorner},
        // 0.6 > 1.5 - 0.99 although 0.6 < 0.99: the right test comes first.
        {"a narrow obstacle reads as its right corner", 0.3f, 0.9f, 0.0f, 1.5f, Offset::RightCorner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only x differs between the rows; y and z are the same for both boxes, so they cannot
        // influence the result.
        const auto bounds = [](float minX, float maxX) {
            return plat::Bounds::from_min_max(Vec3(minX, 0, 0), Vec3(maxX, 1, 1));
        };
        EXPECT_EQ(CharacterCollision::GetFrontalImpactOffset(bounds(c.playerMin, c.playerMax),
                                                             bounds(c.obstacleMin, c.obstacleMax)),
                  c.expected);
    }
}

TEST_F(CharacterCollisionTest, SideImpactDepthByWhereAlongTheObstacleThePlayerIs) {
    // On the player's right, x 1..2; the contact lies on its left face.
    const plat::Bounds shortSide = Box("Short", Vec3(1, 0, 0), Vec3(2, 2, 3)).bounds();
    // Placed 100 further along, so that looking ahead from one obstacle cannot run into the other.
    const plat::Bounds longSide = Box("Long", Vec3(1, 0, 100), Vec3(2, 2, 120)).bounds();
    // Direction 1 puts the contact on the obstacle's face at x 1 with the player at 0.7, and -1
    // puts it on the face at x 2 with the player at 2.3. The tolerance is fetched on each call, so
    // a later Configure takes effect here too.
    const auto depth = [&](const plat::Bounds& obstacle, float z, float direction = 1.0f) {
        const Vec3 contact(direction > 0 ? 1.0f : 2.0f, 1.0f, z);
        return CharacterCollision::GetSideImpactDepth(physics, Vec3(contact.x - direction * 0.3f, 0, z), obstacle,
                                                      contact, direction, CharacterCollision::StumbleCornerTolerance());
    };
    // A 3 long obstacle: the back zone starts at its middle, the front zone covers 2.25.
    EXPECT_EQ(depth(shortSide, 1.4f), Depth::FrontCorner);
    // 1.6 lies in both zones, past the middle at 1.5 and within 2.25 of the start, and the back
    // zone wins.
    EXPECT_EQ(depth(shortSide, 1.6f), Depth::BackCorner) << "nothing continues ahead";
    // The obstacle runs from 100 to 120. 102 is 2 in and so within 2.25 of the front; 117.5 is 2.5
    // from the end and still in the middle; 118 is 2 from the end and in the back zone.
    EXPECT_EQ(depth(longSide, 102.0f), Depth::FrontCorner);
    EXPECT_EQ(depth(longSide, 110.0f), Depth::Middle);
    EXPECT_EQ(depth(longSide, 117.5f), Depth::Middle) << "the back zone of a long obstacle is 2.25";
    EXPECT_EQ(depth(longSide, 118.0f), Depth::BackCorner);

    // Another collider crossing the line 2.25 ahead, within 1.5 of the contact's x.
    Box("Ahead", Vec3(-0.4f, 0, 120), Vec3(0.4f, 2, 121));
    // The line ahead lies at z 118 + 2.25 = 120.25, inside the new box, and starts at x 1 - 1.5 =
    // -0.5, just before the box begins at -0.4. With something continuing ahead, the back zone no
    // longer counts as a corner.
    EXPECT_EQ(depth(longSide, 118.0f), Depth::Middle);
    // Seen from the obstacle's other side (the player on its right, direction -1).
    EXPECT_EQ(depth(longSide, 118.0f, -1.0f), Depth::BackCorner) << "the ray from x 3.5 towards 0.5 misses it";

    CharacterCollision::Configure(1.0f, 70.0f, 0.45f, 0.9f);
    // 102 is 2 past the start, inside a zone of 2.25 but outside one of 1.
    EXPECT_EQ(depth(longSide, 102.0f), Depth::Middle) << "the front zone follows the configured tolerance";
}

TEST_F(CharacterCollisionTest, TheRunnerColliderRecordsClassifiedHitsWithTheTouchedObject) {
    Box("Ground", Vec3(-5, -1, -5), Vec3(5, 0, 50));
    auto& wall = Box("Wall", Vec3(-1, 0, 1), Vec3(1, 2, 2));
    plat::SceneObject& o = engine.create_object("Player");
    o.transform().set_position(Vec3(0, 0.08f, 0));
    auto& c = o.add_component<plat::CharacterController>();
    c.set_radius(0.3f);
    c.set_height(1.35f);
    c.set_center(Vec3(0, 0.675f, 0));
    c.set_min_move_distance(0.0f);
    auto& collider = o.add_component<RunnerCharacterControllerCollider>();
    collider.SetBottomSafeHeight(0.25f);

    // The front of the controller starts at z 0.3 and the wall at 1, so a move of 1 covers the 0.7
    // gap and touches it. The collider was added before the move so that it is there to record the
    // contact.
    c.move(Vec3(0, -0.01f, 1.0f));
    std::vector<HitData> hits;
    collider.AddHits(hits);
    ASSERT_FALSE(hits.empty());
    const HitData* front = nullptr;
    // The move may touch the ground too, so the wall's hit is found by its object. The pointer
    // leads into the vector and is used only before that is cleared.
    for (const HitData& h : hits)
        if (h.SceneObject.try_get() == &wall.owner()) front = &h;
    ASSERT_NE(front, nullptr) << "the wall's contact is recorded";
    EXPECT_EQ(front->ToString(), "Hit Wall Front Center Middle Middle");

    collider.Clear();
    // AddHits fills the caller's list, so the old entries are removed here; otherwise they would
    // hide whether the collider itself is empty.
    hits.clear();
    collider.AddHits(hits);
    EXPECT_TRUE(hits.empty());
    // A default hit has no object, so its name is blank and two spaces remain.
    EXPECT_EQ(HitData{}.ToString(), "Hit  All All All All");
}

}  // namespace
}  // namespace zarn::tubeway2
