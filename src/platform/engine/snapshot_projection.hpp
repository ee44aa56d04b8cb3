#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/math_types.hpp"
#include "platform/base/rect.hpp"
#include "platform/engine/frame_snapshot.hpp"

// Where a snapshot's world boxes and UI rectangles land in a window: pixels from the window's
// top left, y down, for a window of any size showing the whole screen.
namespace plat {

// A projected point: window pixels, and the depth in front of the camera (camera-space z).
struct WindowPoint {
    Vec2 position{0.0f};
    float depth = 0.0f;
};

// The corners of a renderable's bounds box in world space. Corner i takes the maximum side in
// x when bit 0 of i is set, in y for bit 1, in z for bit 2.
std::array<Vec3, 8> bounds_corners(const SnapshotRenderable& renderable);

// The box's six faces as corner indices, in order around each face.
inline constexpr std::array<std::array<int, 4>, 6> kBoxFaces{{
    {0, 2, 6, 4},  // -x
    {1, 5, 7, 3},  // +x
    {0, 4, 5, 1},  // -y
    {2, 3, 7, 6},  // +y
    {0, 1, 3, 2},  // -z
    {4, 6, 7, 5},  // +z
}};

// A convex polygon in world space, clipped at the camera's near plane (never wrapped through
// the camera) and projected through the camera's view, projection and viewport into a window
// of the given size. out is cleared; it stays empty when nothing lies in front of the plane.
void project_polygon(const SnapshotCamera& camera, const Vec2& window, std::span<const Vec3> world,
                     std::vector<WindowPoint>& out);

// The window rectangle the renderable's bounds box covers, of what lies in front of the near
// plane; empty when all of it is behind.
std::optional<Rect> project_bounds(const SnapshotCamera& camera, const Vec2& window,
                                   const SnapshotRenderable& renderable);

// The depth of a world point in front of the camera (camera-space z).
float view_depth(const SnapshotCamera& camera, const Vec3& world);

// A rectangle in screen pixels (from the bottom left, as UI quads and texts are) in a window of
// the given size showing the whole screen.
Rect screen_to_window(const Rect& screen_rect, const Vec2& screen, const Vec2& window);

}  // namespace plat
