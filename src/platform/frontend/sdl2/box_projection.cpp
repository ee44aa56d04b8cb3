/*
 * Turns the boxes of a frame snapshot into shaded 2D polygons that can be painted in list order.
 * Each box passes the layer and size tests, then its faces are oriented, culled, clipped, shaded
 * and finally sorted together. The output vector is cleared first, so callers can reuse it between
 * frames.
 */
#include "platform/frontend/sdl2/box_projection.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/snapshot_projection.hpp"

namespace plat::sdl2 {

namespace {

// Gives a unit vector pointing the way the light travels. Only the first light counts; a near-zero
// direction uses the default, as normalizing it would divide by zero.
Vec3 light_direction(const FrameSnapshot& snapshot) {
    if (!snapshot.lights.empty()) {
        const Vec3 d = snapshot.lights.front().direction;
        if (glm::length(d) > 1e-6f) return glm::normalize(d);
    }
    return glm::normalize(Vec3(0.3f, -1.0f, 0.5f));
}

}  // namespace

const SnapshotCamera* world_camera(const FrameSnapshot& snapshot) noexcept {
    for (const SnapshotCamera& c : snapshot.cameras)
        if (c.main) return &c;
    return snapshot.cameras.empty() ? nullptr : &snapshot.cameras.back();
}

void project_boxes(const FrameSnapshot& snapshot, const SnapshotCamera& camera, const Vec2& window_size,
                   std::vector<ProjectedFace>& out) {
    out.clear();
    const Vec3 light = light_direction(snapshot);
    std::vector<WindowPoint> points;
    for (const SnapshotRenderable& r : snapshot.renderables) {
        // The range test comes first because shifting a 32-bit value by a negative amount or by 32
        // or more is undefined.
        if (r.layer < 0 || r.layer > 31 || !(camera.layer_mask & (1u << r.layer))) continue;
        // Skips a box only when no axis has extent; one with a single zero axis still shows.
        if (r.bounds_size.x <= 0.0f && r.bounds_size.y <= 0.0f && r.bounds_size.z <= 0.0f) continue;
        const std::array<Vec3, 8> world = bounds_corners(r);
        const Vec3 box_centre = Vec3(r.world * Vec4(r.bounds_center, 1.0f));
        for (const auto& face : kBoxFaces) {
            const std::array<Vec3, 4> quad{world[face[0]], world[face[1]], world[face[2]], world[face[3]]};
            const Vec3 centre = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
            Vec3 normal = glm::cross(quad[1] - quad[0], quad[3] - quad[0]);
            if (glm::length(normal) < 1e-12f) continue;  // a flat box: draw its other faces
            normal = glm::normalize(normal);
            // Makes the normal point outward whatever the corner order, which a mirroring world
            // matrix reverses.
            if (glm::dot(normal, centre - box_centre) < 0.0f) normal = -normal;
            // Facing away from the eye: hidden behind the box's own front faces.
            const Vec3 eye_to_face = Vec3(camera.view * Vec4(centre, 1.0f));
            // The eye is the view-space origin, so the transformed centre is also the eye-to-face
            // vector. The normal uses w = 0 to leave out translation.
            const Vec3 view_normal = Vec3(camera.view * Vec4(normal, 0.0f));
            if (glm::dot(view_normal, eye_to_face) >= 0.0f) continue;

            project_polygon(camera, window_size, quad, points);
            if (points.size() < 3) continue;
            ProjectedFace f;
            f.count = static_cast<int>(std::min(points.size(), f.points.size()));
            for (int k = 0; k < f.count; ++k)
                f.points[static_cast<std::size_t>(k)] = points[static_cast<std::size_t>(k)].position;
            // By the far end: a long face (the road under the player) goes under what stands on it.
            f.depth = view_depth(camera, quad[0]);
            for (const Vec3& corner : quad) f.depth = std::max(f.depth, view_depth(camera, corner));
            // Runs from 0.45 for faces turned away to 1.0 for faces square to the light; a dot
            // product of 0.5 gives 0.725.
            const float shade = 0.45f + 0.55f * std::max(0.0f, glm::dot(normal, -light));
            f.color = Color{r.color.r * shade, r.color.g * shade, r.color.b * shade, r.color.a};
            out.push_back(f);
        }
    }
    // Stability keeps faces of equal depth in snapshot order.
    std::stable_sort(out.begin(), out.end(),
                     [](const ProjectedFace& a, const ProjectedFace& b) { return a.depth > b.depth; });
}

}  // namespace plat::sdl2
