/*
 * Checks how renderers and materials divide data between shared assets and private copies, and how
 * authored content ends up in a frame snapshot. The first test works on objects made in code. The
 * other two write assets as JSON, load them through the harness's catalog with immediate latency,
 * and follow the references from the loaded result. The snapshot is filled directly through the
 * render module, so no frame has to run and no back-end is needed.
 */
#include "platform/render/renderer.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/engine/frame_snapshot.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/register_types.hpp"
#include "platform/render/render_module.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/render/texture.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"

namespace plat::testing {
namespace {

// Builds a material in memory with _Height at 1, the baseline that shows later whether a write to
// a copy reached the original.
std::shared_ptr<Material> material(const char* name) {
    auto m = std::make_shared<Material>();
    m->set_name(name);
    m->set_float("_Height", 1.0f);
    return m;
}

// Two kinds of renderer share one skin material, so a write that leaked out of the copies of a
// would show in the asset that b uses as well.
TEST(Renderer, OwnMaterialsAreCopiesMadeOnceLeavingTheAssetsAlone) {
    Engine engine;
    auto skin = material("Skin");
    auto cloth = material("Cloth");
    auto& a = engine.create_object("A").add_component<SkinnedMeshRenderer>();
    auto& b = engine.create_object("B").add_component<MeshRenderer>();
    a.set_shared_materials({skin, cloth});
    b.set_shared_materials({skin});

    const auto& own = a.materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], skin);
    EXPECT_EQ(own[0]->name(), "Skin (Instance)");
    // The same address means that the list itself is kept between calls, not only the materials in
    // it.
    EXPECT_EQ(&a.materials(), &own);
    EXPECT_EQ(a.materials()[0], own[0]) << "made once";
    own[0]->set_float("_Height", 0.25f);
    // Cloth has no _Outline of its own, so finding one there would mean that the copy shares its
    // value table with the asset.
    own[1]->set_float("_Outline", 2.0f);
    EXPECT_FLOAT_EQ(a.materials()[0]->get_float("_Height"), 0.25f);
    EXPECT_FLOAT_EQ(skin->get_float("_Height"), 1.0f) << "the asset is untouched";
    EXPECT_FALSE(cloth->has_float("_Outline"));
    EXPECT_EQ(b.shared_materials()[0], skin);

    // Assigning shared materials discards the old copies: the list shrinks from two to one, and
    // the new cloth copy lacks the _Outline set above. Since own is a reference handed out by the
    // renderer, the test asks for the list again from here on.
    a.set_shared_materials({cloth});
    EXPECT_EQ(a.materials().size(), 1u);
    EXPECT_FALSE(a.materials()[0]->has_float("_Outline")) << "new shared materials, new copies";
    // set_materials skips the copying step, so a later write through materials() would change skin
    // itself.
    a.set_materials({skin});
    EXPECT_EQ(a.materials()[0], skin) << "given materials are used as they are";
}

// Follows one authored character from JSON to the snapshot, by way of an instantiated template
// with a skeleton, a mesh, a material and a camera.
TEST(Renderer, AuthoredRenderersCarryTheirBindingAndReachTheSnapshot) {
    HarnessOptions options;
    options.register_types = register_render_types;
    options.latency = LoadLatency::immediate();
    EngineHarness harness(options);
    ContentBuilder content(harness.catalog());
    const std::string mesh = content.asset("Mesh", "Body", R"({"center": [0, 0.7, 0], "size": [0.6, 1.4, 0.4],
        "subMeshCount": 2, "primitive": "Capsule"})");
    const std::string skin =
        content.asset("Material", "Skin", R"({"color": [1, 0.5, 0.25, 1], "floats": {"_Height": 3}})");
    // The bones are listed as 3 then 2, the reverse of the hierarchy, so the order checked below
    // must come from the list and not from a walk over the nodes.
    const std::string rig = content.template_asset(
        ObjectNode("Rig")
            .child(ObjectNode("Hips").id(2).child(ObjectNode("Spine").id(3)))
            .child(ObjectNode("Body")
                       .layer("Character")
                       .component("SkinnedMeshRenderer",
                                  R"({"sharedMesh": {"asset": ")" + mesh + R"("}, "materials": [{"asset": ")" + skin +
                                      R"("}], "bones": [{"ref": 3}, {"ref": 2}], "rootBone": {"ref": 2},
                "updateWhenOffscreen": true})"))
            .child(ObjectNode("Camera")
                       .position(Vec3(0, 2, -5))
                       .component("Camera", R"({"fieldOfView": 40, "depth": 1})")));
    LoadHandle<Template> handle = harness.catalog().load<Template>(AssetKey(rig));
    ASSERT_TRUE(handle.succeeded()) << handle.error();
    SceneObject& copy = handle.result()->instantiate();

    auto* body = copy.get_component_in_children<SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->bones.size(), 2u);
    EXPECT_EQ(body->bones[0]->owner().name(), "Spine") << "bones point into the copy";
    // Being under the root of the copy shows that the bone refs were remapped on instantiation and
    // do not lead back into the template.
    EXPECT_TRUE(body->bones[0]->is_child_of(copy.transform()));
    EXPECT_EQ(body->root_bone->owner().name(), "Hips");
    EXPECT_TRUE(body->update_when_offscreen);
    EXPECT_EQ(body->shared_mesh->sub_mesh_count, 2);
    EXPECT_FLOAT_EQ(body->shared_materials()[0]->get_float("_Height"), 3.0f);

    FrameSnapshot snapshot;
    RenderModule::of(harness.engine()).fill_snapshot(snapshot, harness.engine());
    // The one camera is the one authored in the rig, recognised by its depth of 1.
    ASSERT_EQ(snapshot.cameras.size(), 1u);
    EXPECT_EQ(snapshot.cameras[0].depth, 1.0f);
    ASSERT_EQ(snapshot.renderables.size(), 1u);
    // The snapshot carries the primitive named in the mesh asset, not the asset's own name, Body.
    EXPECT_EQ(snapshot.renderables[0].mesh, "Capsule");
    // The layer is authored by name and reaches the snapshot as a number: Character is 8.
    EXPECT_EQ(snapshot.renderables[0].layer, 8);
    // The colour comes from the skin material, since the renderer's JSON sets none.
    EXPECT_EQ(snapshot.renderables[0].color, (Color{1, 0.5f, 0.25f, 1}));

    body->set_enabled(false);
    // Starting from an empty snapshot keeps the renderable of the first fill from being taken for
    // one of the second.
    snapshot = {};
    RenderModule::of(harness.engine()).fill_snapshot(snapshot, harness.engine());
    EXPECT_TRUE(snapshot.renderables.empty()) << "a disabled renderer draws nothing";
}

// Covers both ways to a texture, loading by asset reference and copying by instantiate, with a
// missing slot as the counter-example.
TEST(Material, AnAuthoredMaterialNamesItsShaderAndTexturesAndItsCopiesKeepThem) {
    HarnessOptions options;
    options.register_types = register_render_types;
    options.latency = LoadLatency::immediate();
    EngineHarness harness(options);
    ContentBuilder content(harness.catalog());
    const std::string stars = content.asset("Texture", "Stars", R"({"width": 512, "height": 256})");
    const std::string sky = content.asset("Material", "Sky_Dusk",
                                          R"({"shader": "Skybox/Gradient",
        "color": [0.3, 0.2, 0.5, 1], "textures": {"_MainTex": {"asset": ")" +
                                              stars + R"("}}})");
    LoadHandle<Material> handle = harness.catalog().load<Material>(AssetKey(sky));
    ASSERT_TRUE(handle.succeeded()) << handle.error();
    // The asset is held as const, so the later checks on it can be upset only through the copy.
    const Material& material = *handle.result();
    EXPECT_EQ(material.name(), "Sky_Dusk");
    EXPECT_EQ(material.shader, "Skybox/Gradient");
    ASSERT_NE(material.get_texture("_MainTex"), nullptr);
    EXPECT_EQ(material.get_texture("_MainTex")->width, 512);
    // A slot that was never set reads as null and reports itself absent, so has_texture is what
    // tells it from a slot set to null.
    EXPECT_FALSE(material.has_texture("_BumpMap"));
    EXPECT_EQ(material.get_texture("_BumpMap"), nullptr);

    const auto copy = material.instantiate();
    EXPECT_EQ(copy->shader, "Skybox/Gradient");
    EXPECT_EQ(copy->get_texture("_MainTex"), material.get_texture("_MainTex")) << "textures are shared";
    // The copy shares the texture object but has its own table of slots, so clearing a slot in the
    // copy leaves the asset's slot filled.
    copy->set_texture("_MainTex", nullptr);
    EXPECT_NE(material.get_texture("_MainTex"), nullptr) << "the asset keeps its own";
}

}  // namespace
}  // namespace plat::testing
