/*
 * Checks the shape functions with figures that can be worked out by hand. closest_to_segment gives
 * the surface point, normal and signed distance between a shape and a segment, overlaps tests two
 * shapes, and box_sweep_hits moves a box along a direction and fills its results through reference
 * parameters.
 */
#include "platform/physics/geometry.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/math.hpp"

namespace plat::geometry {
namespace {

bool near(const Vec3& a, const Vec3& b, float tolerance = 1e-5f) { return glm::length(a - b) <= tolerance; }

// The last argument holds half sizes, so the box runs from -1 to 1 on each axis.
const WorldShape kUnitBox = WorldShape::box(Vec3(0), {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)}, Vec3(1));

TEST(Geometry, ClosestPointsOfASegmentAndABox) {
    struct Case {
        const char* name;
        Vec3 a, b;
        Vec3 surface, normal;
        float distance;
        // Set when the closest feature is an edge or a corner and not the inside of a face.
        bool edge;
    };
    // In the second row the segment's middle, y = 2.25, is clamped to the face's end at y = 1, and
    // this still counts as a face. Inside the box the distance is negative: from x = 0.8 the face
    // at 1 is 0.2 away, which gives -0.2.
    const Case cases[] = {
        // A vertical segment beside a face meets it at the segment's middle, clamped to the face.
        {"beside a face", Vec3(0, -3, -2), Vec3(0, 3, -2), Vec3(0, 0, -1), Vec3(0, 0, -1), 1.0f, false},
        {"reaching just over a face", Vec3(0, 0.5f, -2), Vec3(0, 4, -2), Vec3(0, 1, -1), Vec3(0, 0, -1), 1.0f, false},
        {"above an edge", Vec3(0, 2, -2), Vec3(0, 3, -2), Vec3(0, 1, -1), glm::normalize(Vec3(0, 1, -1)),
         std::sqrt(2.0f), true},
        {"a corner", Vec3(2, 2, 2), Vec3(2, 2, 2), Vec3(1, 1, 1), glm::normalize(Vec3(1, 1, 1)), std::sqrt(3.0f), true},
        {"a point inside leaves through the nearest face", Vec3(0.8f, 0, 0), Vec3(0.8f, 0, 0), Vec3(1, 0, 0),
         Vec3(1, 0, 0), -0.2f, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const SegmentContact c = closest_to_segment(kUnitBox, k.a, k.b);
        EXPECT_TRUE(near(c.on_surface, k.surface)) << c.on_surface.x << " " << c.on_surface.y << " " << c.on_surface.z;
        EXPECT_TRUE(near(c.normal, k.normal));
        EXPECT_NEAR(c.distance, k.distance, 1e-5f);
        EXPECT_EQ(c.edge, k.edge);
    }
}

TEST(Geometry, RoundShapesAndTurnedBoxes) {
    const WorldShape capsule = WorldShape::capsule(Vec3(0, 0, 0), Vec3(0, 2, 0), 0.5f);
    const SegmentContact c = closest_to_segment(capsule, Vec3(2, -1, 0), Vec3(2, 3, 0));
    // The axes are 2 apart and the capsule's radius takes off 0.5.
    EXPECT_NEAR(c.distance, 1.5f, 1e-5f);
    EXPECT_TRUE(near(c.normal, Vec3(1, 0, 0)));
    EXPECT_NEAR(c.on_surface.y, 1.0f, 1e-5f) << "parallel segments meet at the middle of their overlap";

    const Quat q = angle_axis(45.0f, Vec3(0, 1, 0));
    const WorldShape turned =
        WorldShape::box(Vec3(0), {rotate(q, kRight), rotate(q, kUp), rotate(q, kForward)}, Vec3(1));
    EXPECT_TRUE(overlaps(turned, WorldShape::sphere(Vec3(1.3f, 0, 0), 0.1f))) << "the corner reaches x = 1.41";
    // This ball lies within the turned box's bounds, which reach 1.41 on x and z, but the face is
    // 1 from the centre along the diagonal and the ball about 1.84. Testing bounds alone would
    // wrongly report an overlap.
    EXPECT_FALSE(overlaps(turned, WorldShape::sphere(Vec3(1.3f, 0, 1.3f), 0.1f)));
    EXPECT_TRUE(overlaps(kUnitBox, WorldShape::box(Vec3(2, 0, 0), kUnitBox.axes, Vec3(1)))) << "touching counts";
}

TEST(Geometry, SweptBoxAgainstARoundShape) {
    const WorldShape box = WorldShape::box(Vec3(0), kUnitBox.axes, Vec3(0.5f));
    const WorldShape ball = WorldShape::sphere(Vec3(0, 0, 5), 1.0f);
    float distance = 0.0f;
    Vec3 normal, point;
    ASSERT_TRUE(box_sweep_hits(box, Vec3(0, 0, 1), 10.0f, ball, distance, normal, point));
    // The box's front starts at z = 0.5 and the ball's near side is at z = 4, so they meet after
    // 3.5. The later sweep of 3.0 falls short.
    EXPECT_NEAR(distance, 3.5f, 1e-4f);
    EXPECT_TRUE(near(normal, Vec3(0, 0, -1), 1e-4f));
    EXPECT_TRUE(near(point, Vec3(0, 0, 4), 1e-4f));
    EXPECT_FALSE(box_sweep_hits(box, Vec3(0, 0, 1), 3.0f, ball, distance, normal, point));
}

}  // namespace
}  // namespace plat::geometry
