// The world part of the frame snapshot as a back-end sees it: boxes projected into a window
// through the marked main camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/frame_snapshot.hpp"
#include "platform/engine/snapshot_projection.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"

namespace plat::testing {
namespace {

// Stands in for a real back-end and copies the snapshot it is handed, so a test can read it after
// the step has returned.
struct Recording : IRenderBackend {
    FrameSnapshot last;
    void present(const FrameSnapshot& s) override { last = s; }
};

// A side of 1000 keeps the later conversion from screen to window simple and gives the screen an
// aspect of 1.
EngineConfig square_screen() {
    EngineConfig config;
    config.screen_width = 1000;
    config.screen_height = 1000;
    return config;
}

// The centre is relative to the object: a box at (-2, 0, 8) with centre (0, 0.5, 0) and size (0.5,
// 1, 0.5) spans y from 0 to 1.
std::shared_ptr<Mesh> box_mesh(const Vec3& center, const Vec3& size) {
    auto mesh = std::make_shared<Mesh>();
    mesh->center = center;
    mesh->size = size;
    return mesh;
}

// Finds a renderable by name and throws when there is none, which fails the test with a clear
// message. The reference points into the snapshot passed in, so it must be used before the next
// step overwrites that snapshot.
const SnapshotRenderable& named(const FrameSnapshot& s, const std::string& name) {
    const auto it = std::find_if(s.renderables.begin(), s.renderables.end(),
                                 [&](const SnapshotRenderable& r) { return r.name == name; });
    if (it == s.renderables.end()) throw std::runtime_error("no renderable " + name);
    return *it;
}

// Gets the same rectangle in two ways and compares them: project_bounds works from the snapshot
// alone, while the expected value comes from the live camera, which projects the eight corners of
// the visible box.
TEST(SnapshotProjection, BoxesLandOnTheWindowRectangleTheCameraProjectsThemTo) {
    struct Case {
        const char* name;
        Vec3 camera_position;
        Vec3 camera_euler;
        bool skinned;
        Vec3 position, mesh_center, mesh_size;
        // What lies in front of the near plane, in world space; none: nothing does.
        std::optional<std::pair<Vec3, Vec3>> visible;
        // Given as fractions of the screen. The default covers all of it, so only the last row
        // sets it.
        Rect viewport{0, 0, 1, 1};
    };
    // Needed for the expected box of the clipped row: that box reaches from z -1 to 1, and the
    // part in front of the camera starts at 0.3.
    const float near = 0.3f;  // the camera's default
    const Case cases[] = {
        {"a unit box at z 10", Vec3(0), Vec3(0), false, Vec3(0, 0, 10), Vec3(0), Vec3(1),
         std::pair{Vec3(-0.5f, -0.5f, 9.5f), Vec3(0.5f, 0.5f, 10.5f)}},
        {"a box to the side", Vec3(0), Vec3(0), false, Vec3(3, -1, 10), Vec3(0), Vec3(1),
         std::pair{Vec3(2.5f, -1.5f, 9.5f), Vec3(3.5f, -0.5f, 10.5f)}},
        {"a box partly behind the camera is clipped at the near plane", Vec3(0), Vec3(0), false, Vec3(0.5f, 0, 0),
         Vec3(0), Vec3(1, 1, 2), std::pair{Vec3(0, -0.5f, near), Vec3(1, 0.5f, 1)}},
        {"a box wholly behind the camera is not drawn", Vec3(0), Vec3(0), false, Vec3(0, 0, -3), Vec3(0), Vec3(1),
         std::nullopt},
        {"a skinned renderer is drawn as its mesh's bounds", Vec3(0), Vec3(0), true, Vec3(-2, 0, 8), Vec3(0, 0.5f, 0),
         Vec3(0.5f, 1, 0.5f), std::pair{Vec3(-2.25f, 0, 7.75f), Vec3(-1.75f, 1, 8.25f)}},
        {"seen from a raised camera looking down and aside", Vec3(1, 4, -2), Vec3(20, 10, 0), false, Vec3(2, 0, 10),
         Vec3(0), Vec3(1), std::pair{Vec3(1.5f, -0.5f, 9.5f), Vec3(2.5f, 0.5f, 10.5f)}},
        {"through a camera drawing on the upper right quarter", Vec3(0), Vec3(0), false, Vec3(1, 1, 6), Vec3(0),
         Vec3(1), std::pair{Vec3(0.5f, 0.5f, 5.5f), Vec3(1.5f, 1.5f, 6.5f)}, Rect{0.5f, 0.5f, 0.5f, 0.5f}},
    };
    // With an aspect of 1.25 against the screen's 1, x and y scale by different factors, so a
    // mix-up of the two sizes would show.
    const Vec2 window(500.0f, 400.0f);  // neither the screen's size nor its shape
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine(square_screen());
        auto recording = std::make_unique<Recording>();
        // Taken before the pointer is moved into the engine. Moving a unique_ptr leaves the object
        // where it is, so the reference holds as long as the engine keeps the back-end.
        Recording& backend = *recording;
        engine.set_render_backend(std::move(recording));
        SceneObject& eye = engine.create_object("Eye");
        eye.transform().set_position(c.camera_position);
        eye.transform().set_rotation(quat_from_euler(c.camera_euler));
        Camera& camera = eye.add_component<Camera>();
        camera.set_main(true);
        camera.set_viewport(c.viewport);
        SceneObject& box = engine.create_object("Box");
        box.transform().set_position(c.position);
        // Both renderer types get the same kind of mesh but store it in differently named members,
        // hence the branch.
        if (c.skinned) box.add_component<SkinnedMeshRenderer>().shared_mesh = box_mesh(c.mesh_center, c.mesh_size);
        else box.add_component<MeshRenderer>().mesh = box_mesh(c.mesh_center, c.mesh_size);
        // One step makes the engine hand a snapshot to the back-end, and the length of the step
        // does not matter as nothing here moves.
        engine.step(0.02f);

        ASSERT_EQ(backend.last.cameras.size(), 1u);
        const std::optional<Rect> got = project_bounds(backend.last.cameras[0], window, named(backend.last, "Box"));
        // A box wholly behind the camera must give no rectangle at all, not an empty one, and
        // there are no corners left to compare.
        if (!c.visible) {
            EXPECT_FALSE(got.has_value());
            continue;
        }
        // The camera's own projection of the visible part's corners, screen to window.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        // The three low bits of i choose the far or near end per axis, so i = 5 takes the larger
        // x, the smaller y and the larger z. Only the visible part may be used, because points
        // behind the camera have no meaningful projection.
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner((i & 1) ? c.visible->second.x : c.visible->first.x,
                              (i & 2) ? c.visible->second.y : c.visible->first.y,
                              (i & 4) ? c.visible->second.z : c.visible->first.z);
            const Vec3 s = camera.world_to_screen_point(corner);
            // Screen y counts up from the bottom and window y down from the top, hence the flip. A
            // screen point (600, 700) becomes (300, 120) in the 500 by 400 window.
            const float wx = s.x * window.x / 1000.0f, wy = (1000.0f - s.y) * window.y / 1000.0f;
            x0 = std::min(x0, wx), x1 = std::max(x1, wx), y0 = std::min(y0, wy), y1 = std::max(y1, wy);
        }
        ASSERT_TRUE(got.has_value());
        // The two paths do their float arithmetic in a different order, so they agree closely but
        // not bit for bit.
        EXPECT_NEAR(got->x, x0, 0.05f);
        EXPECT_NEAR(got->y, y0, 0.05f);
        EXPECT_NEAR(got->x_max(), x1, 0.05f);
        EXPECT_NEAR(got->y_max(), y1, 0.05f);
    }
}

TEST(SnapshotProjection, UiRectanglesMapFromTheScreensBottomLeftToTheWindowsTopLeft) {
    // The axes scale by 0.5 and 0.25. The upper edge is at 200 + 50 = 250 from the bottom, thus
    // 1750 from the top of the 2000 high screen, which gives 437.5.
    const Rect r = screen_to_window(Rect{100, 200, 300, 50}, Vec2(1000, 2000), Vec2(500, 500));
    EXPECT_EQ(r, (Rect{50, 437.5f, 150, 12.5f}));
}

// The main mark and the depth order are independent: the mark follows set_main, the order follows
// depth.
TEST(RenderSnapshot, MarksTheMainCameraAmongTheCamerasInDepthOrder) {
    Engine engine(square_screen());
    auto recording = std::make_unique<Recording>();
    Recording& backend = *recording;
    engine.set_render_backend(std::move(recording));
    Camera& overlay = engine.create_object("Overlay").add_component<Camera>();
    // Overlay is created first but has the greater depth, so finding Game at index 0 shows that
    // depth and not creation order decides.
    overlay.set_depth(5);
    Camera& game = engine.create_object("Game").add_component<Camera>();
    game.set_main(true);
    game.set_field_of_view(40);
    game.transform().set_position(Vec3(0, 3, -6));

    engine.step(0.02f);
    ASSERT_EQ(backend.last.cameras.size(), 2u);
    EXPECT_EQ(backend.last.cameras[0].name, "Game");
    EXPECT_TRUE(backend.last.cameras[0].main);
    EXPECT_FALSE(backend.last.cameras[1].main);
    // Exact equality holds because the snapshot must carry the camera's own matrices, not
    // recomputed ones.
    EXPECT_EQ(backend.last.cameras[0].view, game.world_to_camera_matrix());
    EXPECT_EQ(backend.last.cameras[0].projection, game.projection_matrix());

    // The disabled camera leaves the list, and Overlay, now alone in it, is not promoted to main.
    game.set_enabled(false);
    engine.step(0.02f);
    ASSERT_EQ(backend.last.cameras.size(), 1u);
    EXPECT_FALSE(backend.last.cameras[0].main) << "a disabled main camera leaves none marked";
}

}  // namespace
}  // namespace plat::testing
