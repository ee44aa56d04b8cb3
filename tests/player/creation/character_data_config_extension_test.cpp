/*
 * Builds characters from small hand-made data and checks the object tree, renderers and physics
 * that come out. The data consists of two templates, a rig and a model, which the asset points to;
 * a build copies the rig under a parent object, then hangs the model's meshes on the copy and
 * finds their bones by name. The game build can add a controller and a collider to the parent,
 * while the menu build leaves physics out and may set material values. The last tests damage one
 * piece of the data before building and expect an exception that names the fault.
 */
#include "player/creation/character_data_config_extension.hpp"

#include <gtest/gtest.h>

#include "core/tags/data_tags.hpp"
#include "meta/model/configs/character_data_config.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/physics/character_controller.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/model/collision/runner_character_controller_collider.hpp"
#include "player/support/character_types.hpp"
#include "presentation/model/animation/rig_component.hpp"
#include "presentation/model/animation/skinned_model_component.hpp"
#include "ui/model/character_model_build_data.hpp"

namespace zarn::tubeway2 {
namespace {

std::shared_ptr<plat::Material> MaterialNamed(const std::string& name) {
    auto m = std::make_shared<plat::Material>();
    m->set_name(name);
    return m;
}

// A character's data made in code: a rig "Rig" (animator on "Armature", bones Hips > Spine and
// Hips > Foot, a board point) and a model with a body (under the animator, run and menu
// materials) and a hat (under the rig's root, run materials only, on layer 3).
class CharacterDataConfigExtensionTest : public ::testing::Test {
protected:
    CharacterDataConfigExtensionTest() {
        auto rigRoot = plat::SceneObject::create_detached("Rig");
        auto& rig = rigRoot->add_component<RigComponent>();
        auto& points = rigRoot->add_component<AttachPointsComponent>();
        plat::SceneObject& armature = rigRoot->create_child("Armature");
        auto& animator = armature.add_component<plat::Animator>();
        auto controller = std::make_shared<plat::AnimatorController>();
        controller->set_name("Base");
        animator.set_controller(controller);
        plat::SceneObject& hips = armature.create_child("Hips");
        hips.create_child("Spine");
        hips.create_child("Foot");
        plat::SceneObject& board = rigRoot->create_child("BoardPoint");
        // Points at the template's own BoardPoint. A build has to redirect this to the matching
        // object in the copy, or items would be attached to the template.
        AttachPoint boardPoint;
        boardPoint.ReferenceTag = common::DataTags::AttachPoint::Character_Board;
        boardPoint.Transform = board.transform();
        points._attachPoints.push_back(boardPoint);
        rig._animator = animator;
        rig._attachPointsComponent = points;
        // Hands the tree over to the template. The references taken above are used before this,
        // and the asset reaches the rig through the template from here on.
        rigTemplate.set_root(std::move(rigRoot));

        auto modelRoot = plat::SceneObject::create_detached("Model");
        auto& model = modelRoot->add_component<SkinnedModelComponent>();
        auto& bodyMesh = modelRoot->create_child("BodyMesh").add_component<SkinnedRendererComponent>();
        bodyMesh.Mesh = std::make_shared<plat::Mesh>();
        // Spine comes before Hips although it is the child, so the order differs from that of the
        // hierarchy. A build that took the bones in tree order would fail the checks on bones[0]
        // and bones[1].
        bodyMesh.Bones = {"Spine", "Hips"};
        auto& hatMesh = modelRoot->create_child("HatMesh").add_component<SkinnedRendererComponent>();
        hatMesh.Bones = {"Spine"};
        MeshEntry body;
        body._skinnedMesh = bodyMesh;
        body._materials = {bodyRun};
        body._materialsMenu = {bodyMenu};
        body._name = "Body";
        MeshEntry hat;
        hat._skinnedMesh = hatMesh;
        hat._materials = {hatRun};
        // The hat gets no menu materials, which makes it the case for the menu build's fallback to
        // the run materials.
        hat._name = "Hat";
        hat._animatorIsParent = false;
        hat._layer._layerIndex = 3;
        model._meshEntries = {body, hat};
        model._rigScale = plat::Vec3(1.1f, 1.0f, 0.9f);
        modelTemplate.set_root(std::move(modelRoot));

        asset.set_name("CharacterTest");
        // Plain pointers to members of this class. The asset is declared after both templates, so
        // it is destroyed before them.
        asset._rigComponent = &rigTemplate;
        asset._skinnedModel = &modelTemplate;
        asset._characterControllerConfig.Radius = 0.35f;
        asset._characterControllerConfig.BottomSafeHeight = 0.3f;
        parent = &harness.engine().create_object("Player");
    }

    // Static, because it is called while the harness member is being initialised, before the other
    // members exist. The component types are passed in with the options so that the engine knows
    // them from the start.
    static plat::testing::HarnessOptions Options() {
        plat::testing::HarnessOptions options;
        options.register_types = testing::RegisterCharacterTypes;
        return options;
    }
    // Throws with the path when there is no such child, so a wrong tree ends the test with a
    // readable message and not with a null dereference.
    plat::SceneObject& Child(const RigComponent& rig, std::string_view path) {
        plat::Transform* t = rig.transform().find(path);
        if (!t) throw std::runtime_error("no " + std::string(path));
        return t->owner();
    }

    // Declared first and so destroyed last, after the templates and the asset that were made on
    // top of the engine.
    plat::testing::EngineHarness harness{Options()};
    std::shared_ptr<plat::Material> bodyRun = MaterialNamed("BodyRun"), bodyMenu = MaterialNamed("BodyMenu"),
                                    hatRun = MaterialNamed("HatRun");
    plat::Template rigTemplate, modelTemplate;
    CharacterDataConfig asset;
    plat::SceneObject* parent = nullptr;
};

TEST_F(CharacterDataConfigExtensionTest, BuildPutsTheMeshesOnTheRigsBonesByName) {
    const auto built = CharacterDataConfigExtension::Build(asset, parent->transform());
    ASSERT_NE(built.Rig, nullptr);
    const RigComponent& rig = *built.Rig;
    EXPECT_EQ(rig.transform().parent(), &parent->transform());
    EXPECT_NE(rig.GetAttachPoint(common::DataTags::AttachPoint::Character_Board), nullptr)
        << "the copy's attach points are the copy's own";
    // Being non-null is not enough, since a pointer into the template would pass that too. The
    // point has to lie below the copied rig.
    EXPECT_TRUE(rig.GetAttachPoint(common::DataTags::AttachPoint::Character_Board)->is_child_of(rig.transform()));

    plat::SceneObject& body = Child(rig, "Armature/Body");
    const auto* renderer = body.get_component<plat::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_TRUE(renderer->update_when_offscreen);
    // The mesh is shared with the asset by pointer and not duplicated for each character.
    EXPECT_EQ(renderer->shared_mesh, asset.SkinnedModelComponent()->MeshEntries()[0].SkinnedMesh()->Mesh);
    ASSERT_EQ(renderer->bones.size(), 2u);
    EXPECT_EQ(renderer->bones[0].try_get(), &Child(rig, "Armature/Hips/Spine").transform())
        << "in the mesh's bone order";
    EXPECT_EQ(renderer->bones[1].try_get(), &Child(rig, "Armature/Hips").transform());
    EXPECT_EQ(renderer->shared_materials(), std::vector<std::shared_ptr<plat::Material>>{bodyRun});
    EXPECT_EQ(body.layer(), 0) << "layer index 0 leaves the object's layer";

    plat::SceneObject& hat = Child(rig, "Hat");
    EXPECT_EQ(hat.layer(), 3);
    // Read on the animator's object, Armature, which is where the build applies the model's scale.
    EXPECT_EQ(Child(rig, "Armature").transform().local_scale(), plat::Vec3(1.1f, 1.0f, 0.9f)) << "the rig scale";

    ASSERT_NE(built.Controller, nullptr);
    EXPECT_EQ(&built.Controller->owner(), parent);
    EXPECT_FLOAT_EQ(built.Controller->radius(), 0.35f);
    EXPECT_FLOAT_EQ(built.Controller->height(), 1.35f);
    // Half of the height, 1.35 / 2 = 0.675, so the capsule's lower end rests at the parent's
    // origin.
    EXPECT_EQ(built.Controller->center(), plat::Vec3(0.0f, 0.675f, 0.0f));
    EXPECT_EQ(parent->layer(), harness.engine().layers().name_to_layer("Character"));
    ASSERT_NE(built.Collider, nullptr);
    EXPECT_FLOAT_EQ(built.Collider->BottomSafeHeight(), 0.3f);
}

TEST_F(CharacterDataConfigExtensionTest, AnOverrideIsCopiedOntoTheRigsAnimator) {
    const auto& base = rigTemplate.root_component<RigComponent>()->Animator()->controller();
    auto overrides = std::make_shared<plat::AnimatorOverrideController>(base);
    overrides->set_name("Tilly overrides");
    asset._animatorOverrideController = overrides;
    const auto built = CharacterDataConfigExtension::Build(asset, parent->transform());
    // The cast gives null if the rig still has its plain base controller, which the ASSERT below
    // catches before the name is read.
    const auto* copy = dynamic_cast<const plat::AnimatorOverrideController*>(built.Rig->Animator()->controller().get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, overrides.get()) << "a copy, so the asset stays as authored";
    EXPECT_EQ(copy->name(), "Tilly overrides");
    // The copy is shallow in this respect: it wraps the very same base controller, compared here
    // by pointer.
    EXPECT_EQ(copy->runtime_animator_controller(), base);
}

TEST_F(CharacterDataConfigExtensionTest, WithBothSwitchesOffThereIsNoPhysics) {
    asset._addCharacterContoller = false;
    asset._addCharacterContollerCollider = false;
    const auto built = CharacterDataConfigExtension::Build(asset, parent->transform());
    EXPECT_EQ(built.Controller, nullptr);
    EXPECT_EQ(built.Collider, nullptr);
    EXPECT_EQ(parent->get_component<plat::CharacterController>(), nullptr);
    // The Character layer comes with the physics, so a parent built without it keeps layer 0.
    EXPECT_EQ(parent->layer(), 0);
}

TEST_F(CharacterDataConfigExtensionTest, TheMenuBuildTakesMenuMaterialsAndSetsFloatsOnItsOwnCopies) {
    CharacterModelBuildData data;
    // Two values for two meshes: the body is checked for the first and the hat for the second,
    // which shows that they are not given to just one renderer.
    data.FloatMaterialDatas = {{"_Outline", 0.5f}, {"_Glow", 2.0f}};
    RigComponent& rig = CharacterDataConfigExtension::BuildForMenu(asset, parent->transform(), &data);
    EXPECT_EQ(parent->get_component<plat::CharacterController>(), nullptr) << "no physics in menus";

    auto* body = Child(rig, "Armature/Body").get_component<plat::SkinnedMeshRenderer>();
    auto* hat = Child(rig, "Hat").get_component<plat::SkinnedMeshRenderer>();
    EXPECT_EQ(body->shared_materials(), std::vector<std::shared_ptr<plat::Material>>{bodyMenu});
    EXPECT_EQ(hat->shared_materials(), std::vector<std::shared_ptr<plat::Material>>{hatRun})
        << "no menu materials: the run ones";
    // materials() gives the renderer's own copies, while shared_materials() above still lists the
    // assets. Setting floats through the shared list would change every character that uses the
    // same material.
    EXPECT_FLOAT_EQ(body->materials()[0]->get_float("_Outline"), 0.5f);
    EXPECT_FLOAT_EQ(hat->materials()[0]->get_float("_Glow"), 2.0f);
    EXPECT_FALSE(bodyMenu->has_float("_Outline")) << "the material asset itself is untouched";

    plat::SceneObject& other = harness.engine().create_object("Preview");
    // Null data is allowed and means that no floats are set. A second parent keeps this rig apart
    // from the first.
    RigComponent& plain = CharacterDataConfigExtension::BuildForMenu(asset, other.transform(), nullptr);
    EXPECT_FALSE(Child(plain, "Armature/Body")
                     .get_component<plat::SkinnedMeshRenderer>()
                     ->materials()[0]
                     ->has_float("_Outline"));
}

// One way to spoil the data and the text its error must contain. The lambdas below capture
// nothing, so they convert to the plain function pointer.
struct Fault {
    const char* what;
    void (*spoil)(CharacterDataConfig& asset, plat::Template& rig, plat::Template& model);
    const char* message;
};

// gtest finds this through the namespace of Fault, so it has to stay beside the struct. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.what; }

const Fault kFaults[] = {
    {"no rig", [](CharacterDataConfig& a, plat::Template&, plat::Template&) { a._rigComponent = nullptr; },
     "The character data 'CharacterTest' has no rig"},
    {"a bone named twice",
     [](CharacterDataConfig&, plat::Template& rig, plat::Template&) {
         // Bone names are the keys of the lookup, so a second Spine anywhere among the rig's bones
         // is an error and not a silent choice of one of them.
         rig.root()->transform().find("Armature/Hips")->owner().create_child("Spine");
     },
     "Key: Spine"},
    {"a bone the rig lacks",
     [](CharacterDataConfig&, plat::Template&, plat::Template& model) {
         model.root()->transform().find("HatMesh")->owner().get_component<SkinnedRendererComponent>()->Bones = {"Tail"};
     },
     "'Tail'"},
    {"an unknown layer", [](CharacterDataConfig& a, plat::Template&, plat::Template&) { a._layer = "Nowhere"; },
     "The physics layer 'Nowhere'"},
};

// The base class already derives from testing::Test, so just the parameter interface is added.
// Using TestWithParam here would bring in Test a second time.
class CharacterDataFaultTest : public CharacterDataConfigExtensionTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(CharacterDataFaultTest, AFaultInTheAuthoredDataThrowsNamingIt) {
    // Each case has a newly built set of data, so the damage done here does not reach the next
    // one.
    GetParam().spoil(asset, rigTemplate, modelTemplate);
    try {
        CharacterDataConfigExtension::Build(asset, parent->transform());
        ADD_FAILURE() << GetParam().what << ": built anyway";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos)
            << GetParam().what << ": " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, CharacterDataFaultTest, ::testing::ValuesIn(kFaults));

}  // namespace
}  // namespace zarn::tubeway2
