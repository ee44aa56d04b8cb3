#include "platform/frontend/sdl2/box_projection.hpp"

#include <algorithm>
#include <cmath>

namespace plat::sdl2 {

namespace {

// Corner indices of the six faces, each in a loop around the face.
constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};

Vec3 light_direction(const FrameSnapshot& snapshot) {
    if (!snapshot.lights.empty()) {
        const Vec3 d = snapshot.lights.front().direction;
        if (glm::length(d) > 1e-6f) return glm::normalize(d);
    }
    return glm::normalize(Vec3(0.3f, -1.0f, 0.5f));
}

// Sutherland-Hodgman against clip-space z >= 0 (the near plane of a zero-to-one depth range).
int clip_near(const std::array<Vec4, 4>& in, std::array<Vec4, 5>& out) {
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec4& a = in[i];
        const Vec4& b = in[(i + 1) % 4];
        const bool a_in = a.z >= 0.0f, b_in = b.z >= 0.0f;
        if (a_in) out[n++] = a;
        if (a_in != b_in) out[n++] = a + (b - a) * (a.z / (a.z - b.z));
    }
    return n;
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
    const Mat4 view_projection = camera.projection * camera.view;
    const Rect& vp = camera.viewport;
    for (const SnapshotRenderable& r : snapshot.renderables) {
        if (r.layer < 0 || r.layer > 31 || !(camera.layer_mask & (1u << r.layer))) continue;
        if (r.bounds_size.x <= 0.0f && r.bounds_size.y <= 0.0f && r.bounds_size.z <= 0.0f) continue;
        std::array<Vec3, 8> world{};
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner =
                r.bounds_center +
                (Vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f) * r.bounds_size);
            world[i] = Vec3(r.world * Vec4(corner, 1.0f));
        }
        const Vec3 box_centre = Vec3(r.world * Vec4(r.bounds_center, 1.0f));
        for (const auto& face : kFaces) {
            const Vec3 centre = (world[face[0]] + world[face[1]] + world[face[2]] + world[face[3]]) * 0.25f;
            Vec3 normal = glm::cross(world[face[1]] - world[face[0]], world[face[3]] - world[face[0]]);
            if (glm::length(normal) < 1e-12f) continue;  // a flat box: draw its other faces
            normal = glm::normalize(normal);
            if (glm::dot(normal, centre - box_centre) < 0.0f) normal = -normal;
            // Facing away from the eye: hidden behind the box's own front faces.
            const Vec3 eye_to_face = Vec3(camera.view * Vec4(centre, 1.0f));
            const Vec3 view_normal = Vec3(camera.view * Vec4(normal, 0.0f));
            if (glm::dot(view_normal, eye_to_face) >= 0.0f) continue;

            std::array<Vec4, 4> clip{};
            for (int k = 0; k < 4; ++k) clip[k] = view_projection * Vec4(world[face[k]], 1.0f);
            std::array<Vec4, 5> cut{};
            const int n = clip_near(clip, cut);
            if (n < 3) continue;
            ProjectedFace f;
            f.count = n;
            // By the far end: a long face (the road under the player) goes under what stands on it.
            f.depth = -1e30f;
            for (int k = 0; k < 4; ++k) f.depth = std::max(f.depth, Vec3(camera.view * Vec4(world[face[k]], 1.0f)).z);
            for (int k = 0; k < n; ++k) {
                const float w = std::max(cut[k].w, 1e-6f);
                const float nx = cut[k].x / w * 0.5f + 0.5f, ny = cut[k].y / w * 0.5f + 0.5f;
                f.points[k] =
                    Vec2((vp.x + nx * vp.width) * window_size.x, (1.0f - (vp.y + ny * vp.height)) * window_size.y);
            }
            const float shade = 0.45f + 0.55f * std::max(0.0f, glm::dot(normal, -light));
            f.color = Color{r.color.r * shade, r.color.g * shade, r.color.b * shade, r.color.a};
            out.push_back(f);
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const ProjectedFace& a, const ProjectedFace& b) { return a.depth > b.depth; });
}

}  // namespace plat::sdl2
