/*
 * Answers the geometric questions of the physics queries: closest points, overlaps, ray hits and
 * box sweeps. A shape is either an oriented box or a round one, a core segment thickened by a
 * radius. Box work is mostly done in the box's own frame and the results are turned back to world
 * space; round work reduces to the distance between segments. The public functions at the end pick
 * the routine for the shape kinds. They hold no state, and distances along a ray or sweep assume a
 * unit direction.
 */
#include "platform/physics/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace plat {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kTiny = 1e-12f;

}  // namespace

namespace geometry {

namespace {

// Dot products undo the rotation because the axes are taken as orthonormal. Size lives in half,
// not in the axes, so a distance measured in the box's frame is also the world distance.
Vec3 to_local_direction(const WorldShape& box, const Vec3& v) {
    return Vec3(glm::dot(v, box.axes[0]), glm::dot(v, box.axes[1]), glm::dot(v, box.axes[2]));
}

Vec3 to_local(const WorldShape& box, const Vec3& p) { return to_local_direction(box, p - box.center); }

Vec3 to_world_direction(const WorldShape& box, const Vec3& v) {
    return box.axes[0] * v.x + box.axes[1] * v.y + box.axes[2] * v.z;
}

Vec3 to_world(const WorldShape& box, const Vec3& v) { return box.center + to_world_direction(box, v); }

// The segment parameter in [0, 1] nearest the middle among those closest to the box, in the
// box's frame: the squared distance is convex and piecewise quadratic in t, with pieces split
// where a coordinate crosses a face plane.
float closest_parameter_to_box(const Vec3& A, const Vec3& D, const Vec3& H) {
    float ts[8];
    int n = 0;
    ts[n++] = 0.0f;
    ts[n++] = 1.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(D[i]) < kTiny) continue;
        for (const float side : {-1.0f, 1.0f}) {
            // Between two neighbouring crossings no coordinate changes sides, so a single
            // quadratic describes the squared distance there. Crossings outside (0, 1) split
            // nothing and are dropped.
            const float t = (side * H[i] - A[i]) / D[i];
            if (t > 0.0f && t < 1.0f) ts[n++] = t;
        }
    }
    // At most 8 values: an insertion sort (std::sort here trips a false -Warray-bounds at -O2).
    for (int i = 1; i < n; ++i) {
        const float v = ts[i];
        int j = i;
        for (; j > 0 && ts[j - 1] > v; --j) ts[j] = ts[j - 1];
        ts[j] = v;
    }

    float best = kInf, lo = 0.0f, hi = 0.0f;
    for (int k = 0; k + 1 < n; ++k) {
        const float t0 = ts[k], t1 = ts[k + 1];
        // Equal values arise when the segment crosses two face planes at once; the empty piece
        // between them is skipped.
        if (t1 <= t0) continue;
        const float tm = 0.5f * (t0 + t1);
        float alpha = 0.0f, beta = 0.0f, gamma = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // The piece's midpoint tells which side of each slab the whole piece is on. An axis
            // within its slab adds nothing to the distance.
            const float x = A[i] + tm * D[i];
            const float side = x > H[i] ? 1.0f : (x < -H[i] ? -1.0f : 0.0f);
            if (side == 0.0f) continue;
            const float c = A[i] - side * H[i];
            alpha += D[i] * D[i];
            beta += 2.0f * D[i] * c;
            gamma += c * c;
        }
        float value, piece_lo, piece_hi;
        // With alpha near zero the distance is constant over the piece, so all of it ties.
        // Otherwise the parabola's lowest point, held within the piece, is the one candidate.
        if (alpha > kTiny) {
            const float t = std::clamp(-beta / (2.0f * alpha), t0, t1);
            value = std::max((alpha * t + beta) * t + gamma, 0.0f);
            piece_lo = piece_hi = t;
        } else {
            value = gamma;
            piece_lo = t0;
            piece_hi = t1;
        }
        // Pieces that tie within the tolerance widen [lo, hi] instead of replacing it. For A =
        // (-2, 3, 0), D = (4, 0, 0) and a half size of 1, the crossings are 0.25 and 0.75, all
        // three pieces give the value 4, and the range becomes [0.25, 0.75].
        const float tolerance = 1e-6f * std::max(1.0f, value);
        if (value < best - tolerance) {
            best = value;
            lo = piece_lo;
            hi = piece_hi;
        } else if (value <= best + tolerance) {
            lo = std::min(lo, piece_lo);
            hi = std::max(hi, piece_hi);
            best = std::min(best, value);
        }
    }
    // Picks the value nearest 0.5, so a segment lying along a face gets its contact near its
    // middle, not at whichever end rounding favours.
    return std::clamp(0.5f, lo, hi);
}

// The distance is measured from the bare segment, so a caller with a capsule must allow for its
// radius. It is negative when the chosen point is inside the box, and the normal points out of the
// box.
SegmentContact box_contact(const WorldShape& box, const Vec3& a, const Vec3& b) {
    const Vec3 A = to_local(box, a);
    const Vec3 D = to_local_direction(box, b - a);
    const Vec3& H = box.half;
    const float t = closest_parameter_to_box(A, D, H);
    const Vec3 P = A + D * t;

    SegmentContact c;
    c.on_segment = a + (b - a) * t;
    Vec3 q = glm::clamp(P, -H, H);
    // Rounding at a face's border must not turn a face contact into an edge one.
    int outside = 0, clearly_outside = 0, face_axis = 0;
    for (int i = 0; i < 3; ++i) {
        if (!(P[i] > H[i] || P[i] < -H[i])) continue;
        ++outside;
        // The margin grows with the box. With a half size of 1, P = (1.000001, 1.5, 0) is outside
        // on x and y but clearly so on y alone, so the normal is exactly +y and edge stays false.
        if (std::abs(P[i]) - H[i] > 1e-5f * std::max(1.0f, H[i])) {
            ++clearly_outside;
            face_axis = i;
        }
    }
    if (outside > 0 && clearly_outside == 0) {
        // Only grazing the border: the nearest face.
        for (int i = 0; i < 3; ++i)
            if (std::abs(P[i]) - H[i] > std::abs(P[face_axis]) - H[face_axis]) face_axis = i;
        clearly_outside = 1;
    }
    if (outside > 0) {
        outside = clearly_outside;
        const Vec3 d = P - q;
        c.distance = glm::length(d);
        Vec3 n(0.0f);
        // A single axis gives an exact unit normal without a division. The division is reached
        // with at least two axes clearly outside, where the distance cannot be zero.
        if (outside == 1) n[face_axis] = P[face_axis] > 0.0f ? 1.0f : -1.0f;
        else n = d / c.distance;
        c.normal = to_world_direction(box, n);
        c.edge = outside > 1;
    } else {
        // Inside (or on the surface): out through the nearest face.
        float depth = kInf;
        int axis = 0;
        float side = 1.0f;
        for (int i = 0; i < 3; ++i) {
            // The strict comparisons keep the first of equal depths: x before y before z, and the
            // positive side before the negative. The centre of a cube therefore leaves through +x.
            const float up = H[i] - P[i], down = P[i] + H[i];
            if (up < depth) {
                depth = up;
                axis = i;
                side = 1.0f;
            }
            if (down < depth) {
                depth = down;
                axis = i;
                side = -1.0f;
            }
        }
        q[axis] = side * H[axis];
        Vec3 n(0.0f);
        n[axis] = side;
        c.normal = to_world_direction(box, n);
        // For a half size of 1 and P = (0, 0.75, 0), the top is nearest: on_surface lies at y = 1
        // and the distance is -0.25.
        c.distance = -depth;
    }
    c.on_surface = to_world(box, q);
    return c;
}

SegmentContact round_contact(const WorldShape& shape, const Vec3& a, const Vec3& b) {
    SegmentContact c;
    Vec3 on_core;
    const float d = closest_segments(a, b, shape.a, shape.b, c.on_segment, on_core);
    // Below this length the difference of the two points is mostly rounding and gives no usable
    // direction.
    if (d > 1e-7f) {
        c.normal = (c.on_segment - on_core) / d;
    } else {
        // The segment runs through the core: any direction across the core serves; up first.
        const Vec3 axis = shape.b - shape.a;
        const float len = glm::length(axis);
        Vec3 n(0.0f, 1.0f, 0.0f);
        // When the core itself is nearly vertical, removing its part from up would leave almost
        // nothing to normalize, so x is used. A core of zero length keeps plain up.
        if (len > 1e-7f && std::abs(glm::dot(n, axis / len)) > 0.99f) n = Vec3(1.0f, 0.0f, 0.0f);
        if (len > 1e-7f) n = glm::normalize(n - (axis / len) * glm::dot(n, axis / len));
        c.normal = n;
    }
    c.on_surface = on_core + c.normal * shape.radius;
    c.distance = d - shape.radius;
    return c;
}

// Separating-axis test of two oriented boxes (touching counts).
bool boxes_overlap(const WorldShape& a, const WorldShape& b) {
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(a.axes[i], b.axes[j]);
            // For nearly parallel edges the cross-product axis is close to zero and its test
            // compares rounding noise. The small margin stops that noise from reporting a
            // separation.
            AbsR[i][j] = std::abs(R[i][j]) + 1e-6f;
        }
    const Vec3 d = b.center - a.center;
    const float t[3] = {glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};
    const Vec3& ea = a.half;
    const Vec3& eb = b.half;
    // First the face axes of a, then those of b, then the nine edge pairs. One separating axis
    // settles the answer, and the strict comparison makes touching boxes overlap.
    for (int i = 0; i < 3; ++i) {
        const float ra = ea[i], rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::abs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j], rb = eb[j];
        if (std::abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The cross axis is not normalized: both sides of the comparison carry the same
            // factor, its length.
            const float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            const float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool ray_box(const WorldShape& box, const Vec3& origin, const Vec3& direction, float& distance, Vec3& normal) {
    const Vec3 o = to_local(box, origin);
    const Vec3 d = to_local_direction(box, direction);
    float t_enter = -kInf, t_exit = kInf;
    int axis = -1;
    float side = 0.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces either misses outright or is not limited by them;
        // dividing by the tiny component would yield useless times.
        if (std::abs(d[i]) < kTiny) {
            if (o[i] < -box.half[i] || o[i] > box.half[i]) return false;
            continue;
        }
        float t0 = (-box.half[i] - o[i]) / d[i];
        float t1 = (box.half[i] - o[i]) / d[i];
        float enter_side = -1.0f;
        // Moving towards negative, the ray meets the positive face first. From (0, 5, 0) along -y
        // at a box of half size 1, t0 = 6 and t1 = 4 are swapped, giving a distance of 4 and the
        // normal +y.
        if (t0 > t1) {
            std::swap(t0, t1);
            enter_side = 1.0f;
        }
        if (t0 > t_enter) {
            t_enter = t0;
            axis = i;
            side = enter_side;
        }
        t_exit = std::min(t_exit, t1);
    }
    // A negative entry time means that the origin is already inside, which counts as a miss, like
    // a box behind the ray. The axis stays -1 when no component of the direction was usable.
    if (t_enter > t_exit || t_exit < 0.0f || t_enter < 0.0f || axis < 0) return false;
    distance = t_enter;
    Vec3 n(0.0f);
    n[axis] = side;
    normal = to_world_direction(box, n);
    return true;
}

// Solves t^2 + 2bt + c = 0, which holds for a unit direction. From (0, 0, -5) along +z at a unit
// sphere in the origin, b = -5, c = 24 and disc = 1, so the distance is 4.
bool ray_sphere(const Vec3& center, float radius, const Vec3& origin, const Vec3& direction, float& distance) {
    const Vec3 m = origin - center;
    const float b = glm::dot(m, direction);
    const float c = glm::dot(m, m) - radius * radius;
    if (c < 0.0f) return false;  // starts inside
    if (b > 0.0f) return false;
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    // Rounding can put a start on the surface slightly behind the origin, hence the floor at zero.
    distance = std::max(-b - std::sqrt(disc), 0.0f);
    return true;
}

bool ray_round(const WorldShape& shape, const Vec3& origin, const Vec3& direction, float& distance, Vec3& normal) {
    Vec3 on_ray, on_core;
    const float r = shape.radius;
    const Vec3 axis = shape.b - shape.a;
    const float len = glm::length(axis);
    {
        // Starting inside: no hit.
        Vec3 p, q;
        // This test has to cover the whole shape. A start in the middle of a capsule can be
        // outside both end spheres, and would otherwise hit one of them from within.
        if (closest_segments(origin, origin, shape.a, shape.b, p, q) < r) return false;
    }
    float best = kInf;
    float t = 0.0f;
    if (ray_sphere(shape.a, r, origin, direction, t)) best = std::min(best, t);
    if (len > 1e-7f && ray_sphere(shape.b, r, origin, direction, t)) best = std::min(best, t);
    if (len > 1e-7f) {
        const Vec3 u = axis / len;
        const Vec3 m = origin - shape.a;
        // Removing the parts along the core leaves a ray against a circle, seen along the axis.
        const Vec3 mp = m - u * glm::dot(m, u);
        const Vec3 np = direction - u * glm::dot(direction, u);
        const float A = glm::dot(np, np), B = 2.0f * glm::dot(mp, np), C = glm::dot(mp, mp) - r * r;
        // A ray running along the core cannot enter through the side; the end spheres alone
        // decide.
        if (A > kTiny) {
            const float disc = B * B - 4.0f * A * C;
            if (disc >= 0.0f) {
                const float tc = (-B - std::sqrt(disc)) / (2.0f * A);
                const float h = glm::dot(m + direction * tc, u);
                // The cylinder solved for is endless, so a hit counts only between the core's
                // ends. Beyond them the end spheres give the surface.
                if (tc >= 0.0f && h >= 0.0f && h <= len) best = std::min(best, tc);
            }
        }
    }
    if (best == kInf) return false;
    distance = best;
    const Vec3 hit = origin + direction * best;
    closest_segments(hit, hit, shape.a, shape.b, on_ray, on_core);
    const Vec3 out = hit - on_core;
    const float out_len = glm::length(out);
    normal = out_len > 1e-7f ? out / out_len : -direction;
    return true;
}

// Interval of a box projected on an axis.
void project_box(const WorldShape& box, const Vec3& axis, float& lo, float& hi) {
    const float c = glm::dot(box.center, axis);
    const float r = box.half.x * std::abs(glm::dot(box.axes[0], axis)) +
                    box.half.y * std::abs(glm::dot(box.axes[1], axis)) +
                    box.half.z * std::abs(glm::dot(box.axes[2], axis));
    lo = c - r;
    hi = c + r;
}

// Moving separating axes: the box enters the target when the last axis stops separating.
bool box_sweep_box(const WorldShape& box, const Vec3& direction, float max_distance, const WorldShape& target,
                   float& distance, Vec3& normal) {
    Vec3 axes[15];
    int n = 0;
    for (int i = 0; i < 3; ++i) axes[n++] = box.axes[i];
    for (int i = 0; i < 3; ++i) axes[n++] = target.axes[i];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const Vec3 c = glm::cross(box.axes[i], target.axes[j]);
            const float len = glm::length(c);
            // Nearly parallel edges give no reliable cross axis, and the face axes already cover
            // that case. Unit length lets the axis serve directly as the hit normal.
            if (len > 1e-5f) axes[n++] = c / len;
        }
    float t_enter = -kInf, t_exit = kInf;
    Vec3 enter_normal = -direction;
    for (int k = 0; k < n; ++k) {
        const Vec3& L = axes[k];
        float b0, b1, c0, c1;
        project_box(box, L, b0, b1);
        project_box(target, L, c0, c1);
        const float v = glm::dot(direction, L);
        // Without motion along this axis the intervals stay as they are: apart means no hit at any
        // time, overlapping means no limit.
        if (std::abs(v) < 1e-9f) {
            if (b1 < c0 || c1 < b0) return false;
            continue;
        }
        float enter, exit;
        Vec3 face;
        if (v > 0.0f) {
            // The box's leading end reaches the target's near end. With half sizes of 1, the box
            // at x = 0 and the target at x = 5, moving along +x gives enter = (4 - 1) / 1 = 3,
            // exit = 7 and the normal -x.
            enter = (c0 - b1) / v;
            exit = (c1 - b0) / v;
            face = -L;
        } else {
            enter = (c1 - b0) / v;
            exit = (c0 - b1) / v;
            face = L;
        }
        // The latest entry decides, since contact needs overlap on every axis. On an exact tie the
        // earlier axis stays, which prefers face normals to edge ones.
        if (enter > t_enter) {
            t_enter = enter;
            enter_normal = face;
        }
        t_exit = std::min(t_exit, exit);
        if (t_enter > t_exit) return false;
    }
    if (t_exit < 0.0f || t_enter > max_distance) return false;
    // Already touching or overlapping at the start: no face was entered, so the normal simply
    // opposes the motion.
    if (t_enter <= 0.0f) {
        distance = 0.0f;
        normal = -direction;
        return true;
    }
    distance = t_enter;
    normal = enter_normal;
    return true;
}

// Conservative advancement of a box towards a round shape: the distance never shrinks faster
// than the box moves.
bool box_sweep_round(const WorldShape& box, const Vec3& direction, float max_distance, const WorldShape& target,
                     float& distance, Vec3& normal, Vec3& point) {
    WorldShape moved = box;
    float t = 0.0f;
    // Each step advances by the current gap, which cannot overshoot with a unit direction. For a
    // half size of 1 and a sphere of radius 1 at x = 5, the first gap is 4 - 1 = 3 and the second
    // is 0, so the hit is at 3. Using up the steps counts as a miss.
    for (int i = 0; i < 64; ++i) {
        moved.center = box.center + direction * t;
        const SegmentContact c = closest_to_segment(moved, target.a, target.b);
        const float gap = c.distance - target.radius;
        if (gap <= 1e-5f) {
            if (t == 0.0f) {
                distance = 0.0f;
                normal = -direction;
                point = Vec3(0.0f);
            } else {
                distance = t;
                // The contact normal points from the box to the target, so it is negated to face
                // the moving box. The point steps back from the core by the radius.
                normal = -c.normal;
                point = c.on_segment - c.normal * target.radius;
            }
            return true;
        }
        t += gap;
        if (t > max_distance) return false;
    }
    return false;
}

}  // namespace

// A negative distance means penetration. The radius of a round shape is already subtracted, while
// a and b are treated as a bare segment.
SegmentContact closest_to_segment(const WorldShape& shape, const Vec3& a, const Vec3& b) {
    return shape.kind == ShapeKind::Box ? box_contact(shape, a, b) : round_contact(shape, a, b);
}

float closest_segments(const Vec3& p0, const Vec3& p1, const Vec3& q0, const Vec3& q1, Vec3& on_p, Vec3& on_q) {
    constexpr float eps = 1e-12f;
    const Vec3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= eps && e <= eps) {
        s = t = 0.0f;
    } else if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // The threshold is relative to both squared lengths, so it measures the angle between
            // the segments and not their size.
            if (denom > 1e-6f * a * e) {
                s = std::clamp((b * f - c * e) / denom, 0.0f, 1.0f);
            } else {
                // Parallel: the middle of the part of p that q runs along.
                const float s0 = std::clamp(glm::dot(q0 - p0, d1) / a, 0.0f, 1.0f);
                const float s1 = std::clamp(glm::dot(q1 - p0, d1) / a, 0.0f, 1.0f);
                // Of the shared stretch, the value closest to p's own middle is taken. With p from
                // x = 0 to 4 and q from x = 3 to 9, s0 = 0.75 and s1 = 1 give s = 0.75, which is x
                // = 3.
                s = std::clamp(0.5f, std::min(s0, s1), std::max(s0, s1));
            }
            // This t fits q's endless line. If it falls off an end, t is fixed there and s must be
            // solved again for that end point, or the pair would no longer be closest.
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    on_p = p0 + d1 * s;
    on_q = q0 + d2 * t;
    return glm::length(on_p - on_q);
}

bool ray_hits(const WorldShape& shape, const Vec3& origin, const Vec3& direction, float max_distance, float& distance,
              Vec3& normal) {
    // Results go to locals first, so a miss or a hit beyond max_distance leaves the caller's
    // distance and normal untouched.
    float t = 0.0f;
    Vec3 n(0.0f);
    bool hit = false;
    if (shape.kind == ShapeKind::Box) {
        hit = ray_box(shape, origin, direction, t, n);
    } else {
        hit = ray_round(shape, origin, direction, t, n);
    }
    if (!hit || t > max_distance) return false;
    distance = t;
    normal = n;
    return true;
}

bool overlaps(const WorldShape& a, const WorldShape& b) {
    // The cheap bounds test rejects distant pairs before the exact ones run. In those, touching
    // counts as overlapping.
    if (!a.bounds.intersects(b.bounds)) return false;
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return boxes_overlap(a, b);
    if (a.kind == ShapeKind::Box) return closest_to_segment(a, b.a, b.b).distance <= b.radius;
    if (b.kind == ShapeKind::Box) return closest_to_segment(b, a.a, a.b).distance <= a.radius;
    Vec3 p, q;
    return closest_segments(a.a, a.b, b.a, b.b, p, q) <= a.radius + b.radius;
}

bool box_sweep_hits(const WorldShape& box, const Vec3& direction, float max_distance, const WorldShape& target,
                    float& distance, Vec3& normal, Vec3& point) {
    if (target.kind != ShapeKind::Box)
        return box_sweep_round(box, direction, max_distance, target, distance, normal, point);
    if (!box_sweep_box(box, direction, max_distance, target, distance, normal)) return false;
    // Zero marks an overlap at the start, where no single contact point exists; the point is then
    // set to the zero vector.
    if (distance == 0.0f) {
        point = Vec3(0.0f);
        return true;
    }
    // The point of the target nearest the box's centre at the moment of contact.
    const Vec3 c = box.center + direction * distance;
    const Vec3 local = glm::clamp(to_local(target, c), -target.half, target.half);
    point = to_world(target, local);
    return true;
}

}  // namespace geometry
}  // namespace plat
