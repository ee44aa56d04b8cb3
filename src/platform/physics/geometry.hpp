#pragma once

#include "platform/base/math_types.hpp"
#include "platform/physics/world_shape.hpp"

// The geometric tests under the physics queries and the character controller. Touching counts
// as overlapping everywhere.
namespace plat::geometry {

// Where a segment comes closest to a shape. Where a range of segment points is equally close
// (a segment parallel to a face), the one nearest the segment's middle is taken, so that a
// capsule standing against a wall touches it at its own height.
struct SegmentContact {
    Vec3 on_segment{0.0f};
    Vec3 on_surface{0.0f};          // on the shape's surface
    Vec3 normal{0.0f, 1.0f, 0.0f};  // unit, out of the shape towards the segment
    // From the segment to the surface; negative when the segment runs inside the shape (the
    // depth, with the normal of the face it leaves through most easily).
    float distance = 0.0f;
    bool edge = false;  // on an edge or corner of a box rather than a face or a round surface
};
SegmentContact closest_to_segment(const WorldShape& shape, const Vec3& a, const Vec3& b);

// Closest points of two segments; returns the distance. Parallel segments meet at the middle
// of their overlap.
float closest_segments(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1, Vec3& on_p, Vec3& on_q);

// A ray (unit direction) against a shape. A ray that starts inside the shape does not hit it.
bool ray_hits(const WorldShape& shape, const Vec3& origin, const Vec3& direction, float max_distance, float& distance,
              Vec3& normal);

bool overlaps(const WorldShape& a, const WorldShape& b);

// A box (a ShapeKind::Box shape) moved along a unit direction. distance 0 with the normal
// against the direction when they overlap at the start.
bool box_sweep_hits(const WorldShape& box, const Vec3& direction, float max_distance, const WorldShape& target,
                    float& distance, Vec3& normal, Vec3& point);

}  // namespace plat::geometry
