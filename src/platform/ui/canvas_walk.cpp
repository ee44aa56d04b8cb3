/*
 * Computes the frames and screen rectangles for the walk over a canvas. While nothing is rotated,
 * a frame is just an offset and a scale, which avoids matrix products; the first rotation switches
 * it and all frames below it to a world matrix. parent_frame and parent_rect supply the values a
 * walk starts from.
 */
#include "platform/ui/canvas_walk.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/math.hpp"

namespace plat::canvas_walk {

namespace {
// Compares exactly, so even a tiny rotation takes the matrix path.
bool is_identity(const Quat& q) { return q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f; }
}  // namespace

Mat4 matrix_of(const Frame& f) {
    if (!f.aligned) return f.world;
    Mat4 m(1.0f);
    m[0][0] = f.scale.x;
    m[1][1] = f.scale.y;
    m[2][2] = f.scale.z;
    m[3] = Vec4(f.offset, 1.0f);
    return m;
}

Frame child_frame(const Frame& parent, const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Frame f;
    if (parent.aligned && is_identity(rotation)) {
        // A parent at offset 100 with scale 2 puts a child at position 10 on 120.
        f.offset = parent.offset + parent.scale * position;
        f.scale = parent.scale * scale;
        return f;
    }
    f.aligned = false;
    f.world = matrix_of(parent) * trs(position, rotation, scale);
    return f;
}

Rect screen_bounds(const Frame& f, const Rect& r) {
    if (f.aligned) {
        const float x0 = f.offset.x + f.scale.x * r.x_min(), x1 = f.offset.x + f.scale.x * r.x_max();
        const float y0 = f.offset.y + f.scale.y * r.y_min(), y1 = f.offset.y + f.scale.y * r.y_max();
        // A negative scale swaps the edges: offset 100 and scale -1 map 0..20 to 100..80, giving x
        // 80 and width 20.
        return Rect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    }
    const Vec3 corners[] = {transform_point(f.world, Vec3(r.x_min(), r.y_min(), 0.0f)),
                            transform_point(f.world, Vec3(r.x_min(), r.y_max(), 0.0f)),
                            transform_point(f.world, Vec3(r.x_max(), r.y_max(), 0.0f)),
                            transform_point(f.world, Vec3(r.x_max(), r.y_min(), 0.0f))};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec3& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

Frame parent_frame(const Transform& t) {
    Frame frame;
    const Transform* parent = t.parent();
    // Tests the world rotation, so a rotated ancestor further up also leads to the matrix.
    if (parent && is_identity(parent->rotation())) {
        frame.offset = parent->position();
        frame.scale = parent->lossy_scale();
    } else if (parent) {
        frame.aligned = false;
        frame.world = parent->local_to_world();
    }
    return frame;
}

Rect parent_rect(const Transform& t) {
    const Transform* parent = t.parent();
    const RectTransform* rect = parent ? as_rect_transform(*parent) : nullptr;
    return rect ? rect->rect() : Rect{};
}

}  // namespace plat::canvas_walk
