/*
 * Checks that queued draws are held until the render phase of the next step and then dropped,
 * while the overlay matrix and colour live on. The test queues one mesh draw and one overlay draw,
 * reads both back, steps the engine once and looks again.
 */
#include "platform/render/draw_queue.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/render_module.hpp"

namespace plat::testing {
namespace {

TEST(DrawQueue, DrawsAreKeptUntilTheRenderPhaseAndTheOverlayStateStays) {
    Engine engine;
    DrawQueue& queue = RenderModule::of(engine).draw_queue();
    Camera& camera = engine.create_object("Preview").add_component<Camera>();
    auto mesh = std::make_shared<Mesh>();
    auto material = std::make_shared<Material>();
    const Mat4 place = trs(Vec3(1, 2, 3), quat_identity(), Vec3(1));

    EXPECT_EQ(queue.overlay_matrix(), Mat4(1.0f));
    EXPECT_EQ(queue.overlay_color(), (Color{1, 1, 1, 1}));
    // Layer 4 and sub mesh 1 differ on purpose in value, so swapping the two arguments would show
    // in the checks below.
    queue.draw_mesh(mesh, place, material, 4, camera, 1);
    // Matrix and colour are set before the overlay draw is queued, since the draw takes no such
    // arguments and is expected to carry these.
    queue.set_overlay_matrix(place);
    queue.set_overlay_color(Color{0, 0, 0, 0});
    queue.draw_overlay_mesh(mesh);

    ASSERT_EQ(queue.mesh_draws().size(), 1u);
    const MeshDraw& draw = queue.mesh_draws()[0];
    EXPECT_EQ(draw.mesh, mesh);
    EXPECT_EQ(draw.sub_mesh, 1);
    EXPECT_EQ(draw.matrix, place);
    EXPECT_EQ(draw.material, material);
    EXPECT_EQ(draw.layer, 4);
    EXPECT_EQ(draw.camera.try_get(), &camera);
    ASSERT_EQ(queue.overlay_draws().size(), 1u);
    EXPECT_EQ(queue.overlay_draws()[0].matrix, place);
    EXPECT_EQ(queue.overlay_draws()[0].color, (Color{0, 0, 0, 0}));

    engine.step(1.0f / 60.0f);
    EXPECT_TRUE(queue.mesh_draws().empty()) << "cleared in the render phase";
    EXPECT_TRUE(queue.overlay_draws().empty());
    // A later overlay draw would therefore still use this matrix and colour until they are set
    // again.
    EXPECT_EQ(queue.overlay_matrix(), place);
    EXPECT_EQ(queue.overlay_color(), (Color{0, 0, 0, 0}));
}

}  // namespace
}  // namespace plat::testing
