/*
 * Checks how a contact between the runner and a box is classified. AnalyzeHit gives the facing and
 * the height band, and two further functions tell where along a front or side face the contact
 * lies. Most tests build hits by hand, which puts points and normals exactly at the limits; the
 * last one drives the real controller into boxes, so the recorder receives hits as in the game.
 * The cases depend on the size of the controller set up by the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "legacy_fixture.hpp"
#include "level/legacy/runner/collision_utility.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/character_controller.hpp"

namespace zarn::runner::testing {
namespace {

using plat::Vec3;
using Facing = CollisionUtility::Facing;
using Height = CollisionUtility::Height;
using Offset = CollisionUtility::FrontalImpactOffset;
using Depth = CollisionUtility::SideImpactDepth;

// A player at the origin: a controller 2 high (radius 0.5, skin 0.08) and the hit recorder with
// a safe height of 0.25, so the bottom band ends at y 0.58 and the top band starts at 1.32.
class RunnerCollisions : public gamecore::testing::LegacyTest {
public:
    // The centre at y 1 with a height of 2 puts the feet at y 0. The bands follow from it: 2 *
    // 0.33 - 0.08 = 0.58 and 2 * 0.66 = 1.32. Changing the height or the skin moves both limits
    // and the boxes chosen around them.
    RunnerCollisions() {
        player.transform().set_position(Vec3(0.0f));
        controller.set_center(Vec3(0, 1, 0));
        controller.set_radius(0.5f);
        controller.set_height(2.0f);
        controller.set_skin_width(0.08f);
        recorder.SetBottomSafeHeight(0.25f);
    }

    // Takes the corners in world space and turns them into a centre and a size, so the tests can
    // state the edges they measure from.
    plat::BoxCollider& Box(const std::string& name, const Vec3& min, const Vec3& max) {
        plat::SceneObject& o = Object(name);
        o.transform().set_position((min + max) * 0.5f);
        auto& box = o.add_component<plat::BoxCollider>();
        box.set_size(max - min);
        return box;
    }
    // Fills a contact by hand, without asking the physics; nothing has to touch for it.
    plat::ControllerHit Hit(plat::BoxCollider& touched, const Vec3& point, const Vec3& normal) {
        plat::ControllerHit hit;
        hit.controller = &controller;
        hit.collider = &touched;
        hit.object = &touched.owner();
        hit.point = point;
        hit.normal = normal;
        return hit;
    }

    // The controller and the recorder are added to this object, so it has to be declared before
    // them.
    plat::SceneObject& player = Object("Player");
    plat::CharacterController& controller = player.add_component<plat::CharacterController>();
    RunnerCharacterControllerCollider& recorder = player.add_component<RunnerCharacterControllerCollider>();
};

TEST_F(RunnerCollisions, AnalyzeHitClassifiesFacingAndTheLegacyHeightBands) {
    auto& wall = Box("Wall", Vec3(-1, 0, 1), Vec3(1, 3, 3));
    // The tops at 0.57 and 0.59 lie on either side of 0.58, and the bottoms of the next two boxes,
    // 1.33 and 1.31, on either side of 1.32.
    auto& low = Box("Low", Vec3(-1, 0, 1), Vec3(1, 0.57f, 3));
    auto& notLow = Box("NotLow", Vec3(-1, 0, 1), Vec3(1, 0.59f, 3));
    auto& high = Box("High", Vec3(-1, 1.33f, 1), Vec3(1, 4, 3));
    auto& notHigh = Box("NotHigh", Vec3(-1, 1.31f, 1), Vec3(1, 4, 3));
    auto& side = Box("Side", Vec3(1, 0, -10), Vec3(3, 0.3f, 10));

    struct Case {
        const char* name;
        plat::BoxCollider* touched;
        Vec3 point, normal;
        Facing facing;
        Height height;
    };
    const Vec3 front(0, 1, 1);
    // Front needs two things: a normal more than 70 degrees from up (y 0.3256 is 71 degrees,
    // 0.3584 is 69) and a z below -0.5. At 69 degrees z is -0.9336 and the facing is still All.
    // The sides need an x beyond 0.5 either way, and the limits themselves do not count. All
    // stands for a contact that fits none of these.
    const Case cases[] = {
        {"below the safe height: dropped", &wall, Vec3(0, 0.24f, 1), Vec3(0, 0, -1), Facing::All, Height::All},
        {"a front face", &wall, front, Vec3(0, 0, -1), Facing::Front, Height::Center},
        {"71 degrees from up is front", &wall, front, Vec3(0, 0.3256f, -0.9455f), Facing::Front, Height::Center},
        {"69 degrees from up is not", &wall, front, Vec3(0, 0.3584f, -0.9336f), Facing::All, Height::Center},
        {"a z of -0.5 is not front", &wall, front, Vec3(0, 0, -0.5f), Facing::All, Height::Center},
        {"x below -0.5: right", &side, Vec3(1, 1, 0), Vec3(-0.6f, 0, -0.4f), Facing::Right, Height::Center},
        {"x above 0.5: left", &side, Vec3(1, 1, 0), Vec3(0.6f, 0, -0.4f), Facing::Left, Height::Center},
        {"x of exactly -0.5 is neither", &wall, front, Vec3(-0.5f, 0, -0.4f), Facing::All, Height::Center},
        {"x of exactly 0.5 is neither", &wall, front, Vec3(0.5f, 0, -0.4f), Facing::All, Height::Center},
        {"a side hit is Center even on a low box", &side, Vec3(1, 0.3f, 0), Vec3(-1, 0, 0), Facing::Right,
         Height::Center},
        {"a top under 0.33 of the height (less skin)", &low, front, Vec3(0, 0, -1), Facing::Front, Height::Bottom},
        {"a top just over it", &notLow, front, Vec3(0, 0, -1), Facing::Front, Height::Center},
        {"a bottom over 0.66 of the height", &high, Vec3(0, 1.4f, 1), Vec3(0, 0, -1), Facing::Front, Height::Top},
        {"a bottom just under it", &notHigh, Vec3(0, 1.4f, 1), Vec3(0, 0, -1), Facing::Front, Height::Center},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CollisionUtility::Result r =
            CollisionUtility::AnalyzeHit(recorder, Hit(*c.touched, c.point, c.normal), controller.skin_width());
        EXPECT_EQ(r.facing, c.facing);
        EXPECT_EQ(r.height, c.height);
    }

    // Recording drops exactly the hits under the safe height.
    recorder.on_controller_hit(Hit(wall, Vec3(0, 0.24f, 1), Vec3(0, 0, -1)));
    // The normal points straight up, so there is no facing, but y 0.3 is above the safe height of
    // 0.25. The hit before it, at 0.24, is the one that gets dropped.
    recorder.on_controller_hit(Hit(wall, Vec3(0, 0.3f, 1), Vec3(0, 1, 0)));
    std::vector<HitData> hits;
    recorder.GetHits(hits);
    ASSERT_EQ(hits.size(), 1u) << "a top contact is kept: facing All, but it has a height";
    EXPECT_EQ(hits[0].Facing, Facing::All);
    EXPECT_EQ(hits[0].SceneObject.try_get(), &wall.owner());
    recorder.Clear();
    EXPECT_TRUE(recorder.Hits().empty());
}

// What counts is the centre of the overlap between player and box, measured to the box's edges.
// The player is 1 wide: at x -1 he overlaps the wide box from -1.5 to -0.5, so the centre -1 is
// 0.5 from the left edge. On the narrow box the centre is 0.75 from both edges, within 0.99 of
// each, and the right one is chosen.
TEST_F(RunnerCollisions, FrontalCornersLieWithin099OfAnEdgeAndTheRightEdgeWins) {
    auto& wide = Box("Wide", Vec3(-1.5f, 0, 2), Vec3(1.5f, 2, 4));
    auto& narrow = Box("Narrow", Vec3(-0.75f, 0, 2), Vec3(0.75f, 2, 4));
    struct Case {
        const char* name;
        plat::BoxCollider* touched;
        float playerX;
        Offset expected;
    };
    const Case cases[] = {
        {"overlap centre 0.5 from the left edge", &wide, -1.0f, Offset::LeftCorner},
        {"in the middle", &wide, 0.0f, Offset::Middle},
        {"overlap centre 0.5 from the right edge", &wide, 1.0f, Offset::RightCorner},
        {"narrower than both zones: the right edge wins", &narrow, 0.0f, Offset::RightCorner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The overlap is taken from where the controller stands, so moving the hit point alone
        // would not be enough.
        player.transform().set_position(Vec3(c.playerX, 0, 0));
        EXPECT_EQ(CollisionUtility::SetFrontalImpactOffset(Hit(*c.touched, Vec3(c.playerX, 1, 2), Vec3(0, 0, -1))),
                  c.expected);
    }
}

TEST_F(RunnerCollisions, SideDepthUsesTheFixedToleranceAndARayInTheRearPart) {
    // Both on the player's right, the contact on their left face at x 1.
    auto& longSide = Box("Long", Vec3(1, 0, 0), Vec3(2, 2, 10));
    // Lies from z 20 to 23, clear of the long box, so each contact concerns one box.
    auto& shortSide = Box("Short", Vec3(1, 0, 20), Vec3(2, 2, 23));
    const auto depth = [&](plat::BoxCollider& box, float z) {
        // With a radius of 0.5, an x of 0.5 brings the player's side right up to the face at x 1.
        player.transform().set_position(Vec3(0.5f, 0, z));
        return CollisionUtility::SetSideImpactDepth(Hit(box, Vec3(1, 1, z), Vec3(-1, 0, 0)), 1);
    };
    struct Case {
        const char* name;
        plat::BoxCollider* box;
        float z;
        Depth expected;
    };
    // The tolerance d is 2.25 or half the length, whichever is less. The long box has its front
    // part up to 2.25 and its rear part from 10 - 2.25 = 7.75, so 7.7 is still the middle and 7.8
    // is not. The short box gets d = 1.5, and its two parts meet at 21.5 with no middle between
    // them.
    const Case cases[] = {
        {"10 long: front 2.25", &longSide, 2.2f, Depth::FrontCorner},
        {"10 long: middle", &longSide, 5.0f, Depth::Middle},
        {"10 long: d = 2.25, before the rear part", &longSide, 7.7f, Depth::Middle},
        {"10 long: rear part, nothing ahead", &longSide, 7.8f, Depth::BackCorner},
        {"3 long: d = 1.5, front part", &shortSide, 21.4f, Depth::FrontCorner},
        {"3 long: d = 1.5, rear part", &shortSide, 21.6f, Depth::BackCorner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(depth(*c.box, c.z), c.expected);
    }
    // Something crossing the ray 2.25 ahead of the contact keeps a rear hit in the middle.
    Box("Ahead", Vec3(0.2f, 0, 9.5f), Vec3(0.8f, 2, 10.5f));
    // The ray lies at 7.8 + 2.25 = 10.05, inside the new box from 9.5 to 10.5. That box is added
    // after the loop because it would change the rear case there as well.
    EXPECT_EQ(depth(longSide, 7.8f), Depth::Middle);
}

TEST_F(RunnerCollisions, TheControllerDrivenIntoABoxRecordsItsHits) {
    auto& front = Box("Front", Vec3(-1.5f, 0, 3), Vec3(1.5f, 2, 5));
    // Starting from z 0 with a radius of 0.5, a move of 3 would take the front of the controller
    // to 3.5, past the face at 3.
    controller.move(Vec3(0, 0, 3));
    std::vector<HitData> hits;
    recorder.GetHits(hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].Facing, Facing::Front);
    EXPECT_EQ(hits[0].Height, Height::Center);
    EXPECT_EQ(hits[0].FrontalImpactOffset, Offset::Middle);
    EXPECT_EQ(hits[0].SceneObject.try_get(), &front.owner());

    recorder.Clear();
    // Switched off so that the second move can meet nothing but the side box.
    front.owner().set_active(false);
    auto& side = Box("Side", Vec3(1, 0, -5), Vec3(2, 2, 5));
    player.transform().set_position(Vec3(0, 0, 0));
    controller.move(Vec3(1, 0, 0));
    hits.clear();
    recorder.GetHits(hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].Facing, Facing::Right);
    EXPECT_EQ(hits[0].Height, Height::Center);
    // The contact at z 0 is 5 away from both ends of the box, well beyond the tolerance of 2.25.
    EXPECT_EQ(hits[0].SideImpactDepth, Depth::Middle);
    EXPECT_EQ(hits[0].SceneObject.try_get(), &side.owner());
}

}  // namespace
}  // namespace zarn::runner::testing
