// The window front-end's view of the world: which faces of the snapshot's boxes it draws, where,
// and in which order.
#include "platform/frontend/sdl2/box_projection.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace plat::sdl2 {
namespace {

constexpr float kPi = 3.14159265f;

// A camera at the origin looking down +z, 60 degrees high, on a square window.
SnapshotCamera eye() {
    SnapshotCamera c;
    c.projection = glm::perspectiveLH_ZO(60.0f * kPi / 180.0f, 1.0f, 0.3f, 100.0f);
    c.main = true;
    return c;
}

SnapshotRenderable box(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1.0f)) {
    SnapshotRenderable r;
    r.name = name;
    r.world = glm::translate(Mat4(1.0f), position);
    r.bounds_size = size;
    return r;
}

const Vec2 kWindow(500.0f, 500.0f);

TEST(BoxProjection, ABoxAheadShowsOnlyTheFaceTowardsTheEyeWhereThePerspectivePutsIt) {
    FrameSnapshot s;
    s.renderables.push_back(box("Ahead", Vec3(0, 0, 10)));
    std::vector<ProjectedFace> faces;
    project_boxes(s, eye(), kWindow, faces);
    ASSERT_EQ(faces.size(), 1u) << "the five other faces are hidden behind it";
    // The near face at z 9.5: half a unit is 0.5 / (9.5 tan 30) of the half window.
    const float half = 250.0f * 0.5f / (9.5f * std::tan(30.0f * kPi / 180.0f));
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (int k = 0; k < faces[0].count; ++k) {
        left = std::min(left, faces[0].points[k].x);
        right = std::max(right, faces[0].points[k].x);
        top = std::min(top, faces[0].points[k].y);
        bottom = std::max(bottom, faces[0].points[k].y);
    }
    EXPECT_NEAR(left, 250.0f - half, 0.01f);
    EXPECT_NEAR(right, 250.0f + half, 0.01f);
    EXPECT_NEAR(top, 250.0f - half, 0.01f);
    EXPECT_NEAR(bottom, 250.0f + half, 0.01f);
}

TEST(BoxProjection, FacesCrossingTheNearPlaneAreCutThereNotWrappedAndFarFacesComeFirst) {
    FrameSnapshot s;
    // To the right, from behind the eye to in front of it: a wrapped corner would land left.
    s.renderables.push_back(box("Beside", Vec3(2, 0, 0), Vec3(1, 1, 4)));
    s.renderables.push_back(box("Behind", Vec3(0, 0, -5)));
    s.renderables.push_back(box("Far", Vec3(0, 0, 40)));
    SnapshotRenderable hidden = box("OtherLayer", Vec3(0, 0, 5));
    hidden.layer = 5;
    s.renderables.push_back(hidden);
    SnapshotCamera camera = eye();
    camera.layer_mask = ~(1u << 5);
    std::vector<ProjectedFace> faces;
    project_boxes(s, camera, kWindow, faces);
    ASSERT_EQ(faces.size(), 2u) << "the far box's front and the near box's inner side";
    EXPECT_GT(faces.front().depth, 30.0f) << "the far box is drawn first";
    for (std::size_t i = 1; i < faces.size(); ++i) {
        EXPECT_LE(faces[i].depth, faces[i - 1].depth);
        for (int k = 0; k < faces[i].count; ++k) {
            EXPECT_TRUE(std::isfinite(faces[i].points[k].x) && std::isfinite(faces[i].points[k].y));
            EXPECT_GT(faces[i].points[k].x, 250.0f) << "face " << i << " corner " << k << " wrapped";
        }
    }
}

TEST(BoxProjection, ABoxStandingOnALongOneIsDrawnOverIt) {
    // The road's top, from z 0 to 30, has its centre nearer than the runner at z 20.
    FrameSnapshot s;
    s.renderables.push_back(box("Runner", Vec3(0, -0.5f, 20)));
    s.renderables.push_back(box("Road", Vec3(0, -1.5f, 15), Vec3(10, 1, 30)));
    s.renderables.back().color = Color{0.2f, 0.2f, 0.2f, 1.0f};
    std::vector<ProjectedFace> faces;
    project_boxes(s, eye(), kWindow, faces);
    ASSERT_EQ(faces.size(), 2u) << "the runner's front (its top is level with the eye), the road's top";
    EXPECT_LT(faces.front().color.r, 0.2f) << "the road goes first, under the runner";
}

}  // namespace
}  // namespace plat::sdl2
