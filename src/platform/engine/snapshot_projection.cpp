/*
 * Turns world-space boxes and polygons, and rectangles in screen pixels, into window pixels
 * counted from the top left. project_bounds takes the corners from bounds_corners, sends each box
 * face through project_polygon and grows one rectangle around the points that come back. Clipping
 * comes before the division by w, so points behind the near plane are never projected. Nothing is
 * kept between calls.
 */
#include "platform/engine/snapshot_projection.hpp"

#include <algorithm>

#include <glm/common.hpp>

namespace plat {

std::array<Vec3, 8> bounds_corners(const SnapshotRenderable& renderable) {
    const Vec3 half = renderable.bounds_size * 0.5f;
    std::array<Vec3, 8> out;
    for (int i = 0; i < 8; ++i) {
        // For i = 5 (binary 101) the signs are (1, -1, 1): maximum x, minimum y, maximum z.
        // kBoxFaces relies on this numbering.
        const Vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
        const Vec4 p = renderable.world * Vec4(renderable.bounds_center + sign * half, 1.0f);
        out[static_cast<std::size_t>(i)] = Vec3(p) / p.w;
    }
    return out;
}

void project_polygon(const SnapshotCamera& camera, const Vec2& window, std::span<const Vec3> world,
                     std::vector<WindowPoint>& out) {
    out.clear();
    if (world.empty()) return;
    // Clipped in clip space, where the near plane is z = 0 and straight lines stay straight.
    struct Clip {
        Vec4 position;
        float depth;
    };
    const Mat4 clip_from_world = camera.projection * camera.view;
    auto to_clip = [&](const Vec3& p) {
        return Clip{clip_from_world * Vec4(p, 1.0f), (camera.view * Vec4(p, 1.0f)).z};
    };
    const Rect& vp = camera.viewport;
    auto emit = [&](const Clip& c) {
        const float x = c.position.x / c.position.w, y = c.position.y / c.position.w;
        // The viewport is in fractions of the window: with a full viewport (0, 0, 1, 1) and a
        // window 800 wide, x = 0 lands at 0.5 * 800 = 400.
        const float sx = (vp.x + (x + 1.0f) * 0.5f * vp.width) * window.x;
        const float sy = (vp.y + (y + 1.0f) * 0.5f * vp.height) * window.y;
        out.push_back(WindowPoint{Vec2(sx, window.y - sy), c.depth});
    };
    // Starting from the last point makes the loop cover the closing edge too.
    Clip previous = to_clip(world.back());
    for (const Vec3& p : world) {
        const Clip current = to_clip(p);
        const bool was_in = previous.position.z >= 0.0f, is_in = current.position.z >= 0.0f;
        if (was_in != is_in) {
            // The two z values lie on different sides of the plane, so the divisor is not zero.
            // From z = -1 to z = 3, t = -1 / -4 = 0.25.
            const float t = previous.position.z / (previous.position.z - current.position.z);
            emit(Clip{previous.position + (current.position - previous.position) * t,
                      previous.depth + (current.depth - previous.depth) * t});
        }
        if (is_in) emit(current);
        previous = current;
    }
}

std::optional<Rect> project_bounds(const SnapshotCamera& camera, const Vec2& window,
                                   const SnapshotRenderable& renderable) {
    const std::array<Vec3, 8> corners = bounds_corners(renderable);
    std::vector<WindowPoint> points;
    // Both are set by the first point, so testing low alone is enough below.
    std::optional<Vec2> low, high;
    for (const auto& face : kBoxFaces) {
        const std::array<Vec3, 4> polygon{corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]]};
        project_polygon(camera, window, polygon, points);
        for (const WindowPoint& p : points) {
            low = low ? glm::min(*low, p.position) : p.position;
            high = high ? glm::max(*high, p.position) : p.position;
        }
    }
    if (!low) return std::nullopt;
    return Rect{low->x, low->y, high->x - low->x, high->y - low->y};
}

float view_depth(const SnapshotCamera& camera, const Vec3& world) { return (camera.view * Vec4(world, 1.0f)).z; }

Rect screen_to_window(const Rect& screen_rect, const Vec2& screen, const Vec2& window) {
    const Vec2 scale = window / screen;
    return Rect{screen_rect.x * scale.x, (screen.y - screen_rect.y_max()) * scale.y, screen_rect.width * scale.x,
                screen_rect.height * scale.y};
}

}  // namespace plat
