/*
 * Checks which draws the render helpers queue for a template that stays outside the scene. The
 * fixture builds a small detached hierarchy and an origin; a test calls a helper and then inspects
 * the engine's DrawQueue. With a camera the result is mesh draws, one for each sub-mesh that has a
 * material; without one it is overlay draws, one per mesh. Matrices are checked by sending points
 * through them, not by their elements.
 */
#include "presentation/model/preview/render_helpers.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <glm/geometric.hpp>

#include "platform/assets/builtin_assets.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Only the sub-mesh count is set, since the tests look at queued draws and not at geometry.
std::shared_ptr<plat::Mesh> MeshOf(int subMeshes) {
    auto mesh = std::make_shared<plat::Mesh>();
    mesh->sub_mesh_count = subMeshes;
    return mesh;
}

// A template "Rig" at (0, 0, 2) with a body one unit to its right (three sub-meshes, two
// materials) and an inactive skinned arm (one sub-mesh, two materials), and an origin in the
// scene at (10, 0, 0).
class RenderHelpersTest : public ::testing::Test {
protected:
    RenderHelpersTest() {
        auto root = plat::SceneObject::create_detached("Rig");
        root->transform().set_local_position({0.0f, 0.0f, 2.0f});
        plat::SceneObject& bodyObject = root->create_child("Body");
        bodyObject.transform().set_local_position({1.0f, 0.0f, 0.0f});
        bodyObject.set_layer(9);
        // body and arm are plain pointers into the hierarchy. Moving the root into rig below hands
        // over ownership without moving the objects, so the pointers stay valid while rig holds
        // them.
        body = &bodyObject.add_component<plat::MeshRenderer>();
        body->mesh = bodyMesh;
        body->set_shared_materials({skin, cloth});
        plat::SceneObject& armObject = root->create_child("Arm");
        armObject.set_active(false);
        arm = &armObject.add_component<plat::SkinnedMeshRenderer>();
        arm->shared_mesh = armMesh;
        arm->set_shared_materials({skin, cloth});
        rig.set_root(std::move(root));
        origin.transform().set_position({10.0f, 0.0f, 0.0f});
    }
    plat::DrawQueue& Queue() { return plat::RenderModule::of(engine).draw_queue(); }

    plat::Engine engine;
    std::shared_ptr<plat::Mesh> bodyMesh = MeshOf(3);
    std::shared_ptr<plat::Mesh> armMesh = MeshOf(1);
    std::shared_ptr<plat::Material> skin = std::make_shared<plat::Material>();
    std::shared_ptr<plat::Material> cloth = std::make_shared<plat::Material>();
    plat::Template rig;
    plat::MeshRenderer* body = nullptr;
    plat::SkinnedMeshRenderer* arm = nullptr;
    plat::SceneObject& origin = engine.create_object("Origin");
    plat::Camera& camera = engine.create_object("Preview").add_component<plat::Camera>();
};

TEST_F(RenderHelpersTest, TheBodyIsPlacedAsInTheTemplateAtTheMovedTurnedAndScaledOrigin) {
    const plat::Quat quarterTurn = plat::angle_axis(90.0f, plat::kUp);
    RenderHelpers::RenderMeshInPrefab(&camera, *body, *rig.root(), origin.transform(), {0.0f, 0.0f, 5.0f}, quarterTurn,
                                      plat::Vec3(2.0f));
    ASSERT_FALSE(Queue().mesh_draws().empty());
    const plat::Mat4& m = Queue().mesh_draws()[0].matrix;
    // The body's own point: one unit right of the root, scaled to two, put five ahead of the
    // origin, then a quarter turn about that point takes "right" to "back".
    EXPECT_LT(glm::length(plat::transform_point(m, {0, 0, 0}) - plat::Vec3(10, 0, 3)), 1e-5f);
    // The mesh's own axes are scaled and turned too: up stays up with length 2, so y is 2, and in
    // the next check ahead turns to the right with length 2, so x goes from 10 to 12. The template
    // root's own z of 2 adds nothing.
    EXPECT_LT(glm::length(plat::transform_point(m, {0, 1, 0}) - plat::Vec3(10, 2, 3)), 1e-5f);
    EXPECT_LT(glm::length(plat::transform_point(m, {0, 0, 1}) - plat::Vec3(12, 0, 3)), 1e-5f);
}

TEST_F(RenderHelpersTest, OneDrawPerSubMeshThatHasAMaterialInactiveRenderersIncluded) {
    RenderHelpers::RenderPrefab(&camera, &rig, origin.transform(), plat::Vec3(0.0f), plat::quat_identity(),
                                plat::Vec3(1.0f));
    const auto& draws = Queue().mesh_draws();
    // The body gives min(3 sub-meshes, 2 materials) = 2 draws and the arm min(1, 2) = 1, although
    // the arm's object is inactive. A shorter list has to stop the test here, before it is indexed
    // up to 2.
    ASSERT_EQ(draws.size(), 3u) << "the body's two materials limit it, the arm's one sub-mesh limits it";
    EXPECT_EQ(draws[0].mesh, bodyMesh);
    EXPECT_EQ(draws[0].sub_mesh, 0);
    EXPECT_EQ(draws[0].material, skin);
    EXPECT_EQ(draws[1].sub_mesh, 1);
    EXPECT_EQ(draws[1].material, cloth);
    EXPECT_EQ(draws[0].layer, 9);
    EXPECT_EQ(draws[2].mesh, armMesh) << "skinned renderers after the plain ones";
    for (const plat::MeshDraw& draw : draws) EXPECT_EQ(draw.camera.try_get(), &camera);
    // The origin's x of 10 plus the body's local 1 gives 11, and the root's z of 2 drops out.
    EXPECT_LT(glm::length(plat::transform_point(draws[0].matrix, {0, 0, 0}) - plat::Vec3(11, 0, 0)), 1e-5f)
        << "the template's root stands at the origin";
    EXPECT_TRUE(Queue().overlay_draws().empty());
}

TEST_F(RenderHelpersTest, WithoutACameraEachMeshIsAnOverlayInTransparentBlackThenTheOverlayIsAsItWas) {
    // Not the identity, so putting the former matrix back can be told apart from merely resetting
    // it.
    const plat::Mat4 before = plat::trs({0, 3, 0}, plat::quat_identity(), plat::Vec3(1.0f));
    Queue().set_overlay_matrix(before);
    RenderHelpers::RenderPrefab(&rig, origin.transform());
    ASSERT_EQ(Queue().overlay_draws().size(), 2u) << "one overlay per mesh";
    EXPECT_EQ(Queue().overlay_draws()[0].color, (plat::Color{0, 0, 0, 0}));
    EXPECT_LT(glm::length(plat::transform_point(Queue().overlay_draws()[0].matrix, {0, 0, 0}) - plat::Vec3(11, 0, 0)),
              1e-5f);
    // Colour and matrix are state of the queue itself, so a helper that left them changed would
    // affect overlays drawn after it.
    EXPECT_EQ(Queue().overlay_color(), (plat::Color{1, 1, 1, 1}));
    EXPECT_EQ(Queue().overlay_matrix(), before);
    EXPECT_TRUE(Queue().mesh_draws().empty());
}

TEST_F(RenderHelpersTest, AMissingMeshMaterialOrTemplateDrawsNothing) {
    struct Case {
        const char* what;
        // Changes the fixture just before its case is drawn. The first two cases leave it alone,
        // as they differ in the template passed.
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"no template", [] {}},
        {"an empty template", [] {}},
        {"no meshes", [&] { body->mesh = nullptr, arm->shared_mesh = nullptr; }},
        {"no first materials",
         [&] {
             body->set_shared_materials({nullptr, cloth}), arm->set_shared_materials({});
         }},
    };
    const plat::Template empty;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // The label also picks the template, so the first two texts must match the table exactly;
        // otherwise the full rig would be drawn in their place.
        const plat::Template* drawn = std::string(c.what) == "no template"         ? nullptr
                                      : std::string(c.what) == "an empty template" ? &empty
                                                                                   : &rig;
        RenderHelpers::RenderPrefab(&camera, drawn, origin.transform(), plat::Vec3(0.0f), plat::quat_identity(),
                                    plat::Vec3(1.0f));
        RenderHelpers::RenderPrefab(drawn, origin.transform());
        // The call with a camera would fill the first list and the one without a camera the
        // second, so both overloads are covered.
        EXPECT_TRUE(Queue().mesh_draws().empty());
        EXPECT_TRUE(Queue().overlay_draws().empty());
    }
    // The renderer has just been added and no mesh was assigned to it, which GetMesh has to report
    // as null.
    EXPECT_EQ(RenderHelpers::GetMesh(camera.owner().add_component<plat::MeshRenderer>()), nullptr);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
