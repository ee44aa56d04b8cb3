/*
 * Checks how a legacy rig binds skinned meshes to its bones by name, records their materials,
 * takes attach points with it and is driven by animation effects. The first tests assemble rigs in
 * the scene with MakeRig and Mesh; the later ones write JSON assets through a ContentBuilder and,
 * for the build path, let Build apply a builder's effect and wait for its post-build flag. A
 * DataContainer carries the results between the steps: the rig, the cached controller and the bool
 * flags, and its TearDown destroys the rig. Frames are stepped by hand wherever a build or a
 * destruction has to take effect before the next check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "legacy_fixture.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/effects/bool_effect.hpp"
#include "level/legacy/rigs/animation_bool_effect.hpp"
#include "level/legacy/rigs/animation_object_trigger_effect.hpp"
#include "level/legacy/rigs/cached_animator_controller_data.hpp"
#include "level/legacy/rigs/rig_component.hpp"
#include "level/legacy/rigs/rig_component_data.hpp"
#include "level/legacy/rigs/skinned_model_component.hpp"
#include "level/legacy/support/build_model_effect.hpp"
#include "level/legacy/support/register_support_types.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/skinned_mesh_renderer.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/log_capture.hpp"
#include "presentation/model/animation/skinned_renderer_component.hpp"
#include "register_all_types.hpp"

namespace zarn::gamecore::testing {
namespace {

using plat::testing::ObjectNode;

// MappedModel writes these numbers as literals in its JSON, so a change here needs the same change
// there: 300 is the builder's _defaultAnimatorControllerDataTag, 400 the _tag of the model's build
// effect and 401 that of the post-build effect.
constexpr std::int32_t kModelTag = 100, kRigTag = 200, kControllerTag = 300, kBuiltTag = 400, kPostBuiltTag = 401;

// Each call makes a new controller, so two animators in one test share no controller object.
// "Lean" is a Bool and "Jump" a Trigger because the two animation effects under test set one kind
// each.
std::shared_ptr<plat::AnimatorController> LeanController() {
    auto controller = std::make_shared<plat::AnimatorController>();
    controller->set_name("Runner");
    plat::AnimatorParameter lean;
    lean.name = "Lean";
    lean.type = plat::AnimatorParameterType::Bool;
    plat::AnimatorParameter jump;
    jump.name = "Jump";
    jump.type = plat::AnimatorParameterType::Trigger;
    controller->parameters = {lean, jump};
    return controller;
}

std::shared_ptr<plat::Material> MaterialNamed(const std::string& name) {
    auto m = std::make_shared<plat::Material>();
    m->set_name(name);
    return m;
}

class LegacyRigsTest : public LegacyTest {
public:
    // The init-capture copies the base register_types before the assignment replaces it, so the
    // lambda calls the fixture's function and not itself. The base registration runs second, after
    // register_all_types, and the sample types come last.
    static plat::testing::HarnessOptions RigOptions() {
        plat::testing::HarnessOptions options = Options();
        options.register_types = [legacy = options.register_types](plat::TypeRegistry& registry) {
            register_all_types(registry);
            legacy(registry);
            runner::testing::RegisterSampleTypes(registry);
        };
        return options;
    }
    LegacyRigsTest() : LegacyTest(RigOptions()) {}

    // A rig in the scene: "Rig" > "Armature" (the animator) > "Hips" > "Spine", and "Rig" > "Hand".
    RigComponent& MakeRig(const std::string& name = "Rig") {
        plat::SceneObject& root = Object(name);
        plat::SceneObject& armature = Object("Armature", &root);
        auto& animator = armature.add_component<plat::Animator>();
        animator.set_controller(LeanController());
        plat::SceneObject& hips = Object("Hips", &armature);
        Object("Spine", &hips);
        Object("Hand", &root);
        // The rig component is added after its children because it looks at the bone names as it
        // wakes: a duplicate name is already reported by add_component. _animator is set only
        // afterwards, so a rig from here wakes without one.
        auto& rig = root.add_component<RigComponent>();
        rig._animator = animator;
        return rig;
    }
    // The bones are names, not transforms, and the mesh object stands outside the rig; AddRenderer
    // looks the names up in the rig it is called on. One mesh can therefore be used for several
    // renderers. The scene owns the returned component.
    tubeway2::SkinnedRendererComponent& Mesh(std::vector<std::string> bones) {
        auto& mesh = Object("Mesh").add_component<tubeway2::SkinnedRendererComponent>();
        mesh.Mesh = std::make_shared<plat::Mesh>();
        mesh.Bones = std::move(bones);
        return mesh;
    }
};

// Groups take the name of what they test.
using LegacyRigs = LegacyRigsTest;

TEST_F(LegacyRigs, RenderersGoUnderTheAnimatorOrTheRootBoundByBoneNameAndOnlyTheFormerRebinds) {
    RigComponent& rig = MakeRig();
    plat::Animator& animator = *rig.Animator();
    const auto& body = Mesh({"Spine", "Hips", "Rig"});
    // This value is the probe for a rebind: rebinding puts the animator's parameters back to their
    // defaults, so "Lean" stays true until a renderer is added under the animator.
    animator.set_bool("Lean", true);

    // The last argument chooses the parent: false puts the renderer under the rig's root, true
    // under the animator. The false case has to run first, since the rebind in the true case
    // clears the probe.
    rig.AddRenderer(body, {MaterialNamed("Hat")}, "Hat", false);
    EXPECT_TRUE(animator.get_bool(plat::animator_id("Lean"))) << "a mesh under the root leaves the animator bound";
    rig.AddRenderer(body, {MaterialNamed("Body")}, "Body", true);
    EXPECT_FALSE(animator.get_bool(plat::animator_id("Lean"))) << "a mesh under the animator rebinds it";

    ASSERT_EQ(rig.RendererCount(), 2u);
    // Renderers are numbered in the order of the AddRenderer calls, so 0 is "Hat" although it
    // hangs from another parent than "Body".
    const plat::SkinnedMeshRenderer& hat = rig.GetRenderer(0);
    const plat::SkinnedMeshRenderer& bodyRenderer = rig.GetRenderer(1);
    EXPECT_EQ(hat.transform().parent(), &rig.transform());
    EXPECT_EQ(bodyRenderer.transform().parent(), &animator.transform());
    EXPECT_EQ(bodyRenderer.owner().name(), "Body");
    EXPECT_TRUE(bodyRenderer.update_when_offscreen);
    EXPECT_EQ(bodyRenderer.shared_mesh, body.Mesh);
    ASSERT_EQ(bodyRenderer.bones.size(), 3u);
    // The bones array follows the mesh's list and not the hierarchy: "Spine" is first here
    // although it is a child of "Hips". Skinning refers to bones by index, so another order would
    // deform the mesh wrongly.
    EXPECT_EQ(bodyRenderer.bones[0]->owner().name(), "Spine");
    EXPECT_EQ(bodyRenderer.bones[1]->owner().name(), "Hips");
    EXPECT_EQ(bodyRenderer.bones[2].try_get(), &rig.transform()) << "the root is a bone too";

    // With only the mesh and materials given, the new object has an empty name and goes under the
    // root, and the rig's renderer list stays at two.
    plat::SceneObject& plain = rig.InstantiateRenderer(body, {});
    EXPECT_EQ(plain.name(), "");
    EXPECT_EQ(plain.transform().parent(), &rig.transform());
    EXPECT_EQ(rig.RendererCount(), 2u) << "InstantiateRenderer records nothing";
}

TEST_F(LegacyRigs, AllMaterialsKeepTheRenderersOrderAndEachRendererItsOwn) {
    RigComponent& rig = MakeRig();
    const auto& mesh = Mesh({"Hips"});
    rig.AddRenderer(mesh, {MaterialNamed("A"), MaterialNamed("B")}, "First", true);
    rig.AddRenderer(mesh, {MaterialNamed("C")}, "Second", false);

    std::vector<std::string> names;
    // Just the first letter is compared, so whatever a renderer's own copy adds to the end of the
    // material's name does not matter here.
    for (const auto& m : rig.GetMaterials()) names.push_back(m->name().substr(0, 1));
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "C"}));
    plat::SkinnedMeshRenderer& second = rig.GetRenderer(1);
    // materials() hands out the renderer's own copies and shared_materials() the assets. The rig
    // has to record the former, or a change made through GetMaterial would reach every user of the
    // asset.
    ASSERT_EQ(rig.GetMaterial(second).size(), 1u);
    EXPECT_EQ(rig.GetMaterial(second)[0], second.materials()[0]) << "the renderer's own copy is recorded";
    EXPECT_NE(rig.GetMaterial(second)[0], second.shared_materials()[0]) << "not the shared asset";

    // With two renderers the valid indices are 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(rig.GetRenderer(2), plat::IndexOutOfRangeException);
    plat::SceneObject& other = rig.InstantiateRenderer(mesh, {});
    // GetMaterial finds its entry by renderer, and a renderer from InstantiateRenderer was never
    // recorded, so the lookup throws instead of giving an empty list.
    EXPECT_THROW(rig.GetMaterial(*other.get_component<plat::SkinnedMeshRenderer>()), plat::KeyNotFoundException);
}

TEST_F(LegacyRigs, AMissingOrDuplicateBoneNameIsAnErrorAndMakesNothing) {
    RigComponent& rig = MakeRig();
    const std::size_t children = rig.transform().child_count();
    // "Hips" exists and "Tail" does not, so one good name does not save the call. The renderer was
    // meant for the root, whose child count would therefore show a leftover object.
    EXPECT_THROW(rig.AddRenderer(Mesh({"Hips", "Tail"}), {}, "Body", false), plat::KeyNotFoundException);
    EXPECT_EQ(rig.transform().child_count(), children) << "no half-made renderer is left";
    EXPECT_EQ(rig.RendererCount(), 0u);

    // The capture has to exist before the rig is added, because the duplicate is logged during
    // add_component and not when a renderer is asked for.
    plat::testing::LogCapture log;
    plat::SceneObject& root = Object("Twins");
    Object("Hips", &root);
    Object("Hips", &root);
    auto& twins = root.add_component<RigComponent>();
    EXPECT_TRUE(log.contains("Key: Hips")) << "the duplicate is reported when the rig wakes";
    // A try block is used instead of EXPECT_THROW because the message matters too: it must name
    // the bone that occurs twice.
    try {
        twins.AddRenderer(Mesh({"Hips"}), {}, "Body", false);
        ADD_FAILURE() << "a rig with a bone name twice binds nothing";
    } catch (const plat::ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("Hips"), std::string::npos) << e.what();
    }

    plat::SceneObject& flat = Object("Flat");
    Object("Hips", &flat);
    Object("Hips", &flat);
    auto& boneless = flat.add_component<RigComponent>();
    // With _hasBones off the names are of no interest: RigMap gives an empty map and throws
    // nothing, although two children are both called "Hips".
    boneless._hasBones = false;
    EXPECT_TRUE(boneless.RigMap().empty());
}

TEST_F(LegacyRigs, AttachPointsMovedOntoOtherObjectsGoWithTheRig) {
    RigComponent& rig = MakeRig();
    plat::SceneObject& holder = Object("BoardHolder");
    plat::SceneObject& board = Object("Board", &holder);
    // Tag 7 points at a child of the rig, which would go with it anyway. Tag 8 points at an object
    // under another root, so its destruction has to come from the rig's own clean-up.
    rig._attachPoints = {{DataTag_Old(7), rig.transform().find("Hand")}, {DataTag_Old(8), board.transform()}};
    EXPECT_EQ(rig.GetAttachPoint(DataTag_Old(7)), rig.transform().find("Hand"));
    EXPECT_EQ(rig.GetAttachPoint(DataTag_Old(9)), nullptr);
    EXPECT_EQ(rig.GetAttachPoint(DataTag_Old()), nullptr) << "an absent tag is no tag";

    // A handle turns false once its object is destroyed, while the reference board must not be
    // used after that.
    const plat::Handle<plat::SceneObject> boardHandle(board);
    DataContainer data;
    // Get makes the entry if the container has none, which is why it can be assigned to at once;
    // Find returns a null pointer for a missing entry.
    data.Get<RigComponentData>().Value = rig;
    data.TearDown();
    // The frame gives the destruction time to take effect before the handle is read. Just the
    // attach point itself goes: its parent "BoardHolder" must stay alive.
    harness.frame(kStep);
    EXPECT_FALSE(boardHandle) << "the moved attach point went with the rig";
    EXPECT_TRUE(holder.alive());
    data.Get<RigComponentData>();
    data.TearDown();  // a container whose rig is gone tears down quietly
}

TEST_F(LegacyRigs, AnimationEffectsDriveTheRigsOrTheObjectsActiveAnimator) {
    RigComponent& rig = MakeRig();
    plat::Animator& animator = *rig.Animator();
    auto& lean = Object("Lean").add_component<AnimationBoolEffect>();
    lean._triggerName = "Lean";
    DataContainer data;
    lean.Apply(data, kStep);  // no rig: nothing
    data.Get<RigComponentData>().Value = rig;
    lean.Apply(data, kStep);
    EXPECT_TRUE(animator.get_bool(plat::animator_id("Lean")));

    plat::SceneObject& props = Object("Props");
    plat::SceneObject& sleeping = Object("Sleeping", &props);
    auto& off = sleeping.add_component<plat::Animator>();
    off.set_controller(LeanController());
    // "Sleeping" comes before "Awake" among the children, so an effect that simply took the first
    // animator it found would set the wrong one and fail here.
    sleeping.set_active(false);
    auto& on = Object("Awake", &props).add_component<plat::Animator>();
    on.set_controller(LeanController());
    auto& jump = Object("Jump").add_component<AnimationObjectTriggerEffect>();
    jump._triggerName = "Jump";
    jump.Apply(data, kStep);  // no object: nothing
    jump._triggerObject = props;
    jump.Apply(data, kStep);
    // The trigger is read back with get_bool, and no frame runs in between that could use it up.
    EXPECT_TRUE(on.get_bool(plat::animator_id("Jump")));
    EXPECT_FALSE(off.get_bool(plat::animator_id("Jump"))) << "an inactive animator is passed over";

    on.owner().set_active(false);
    // The trigger set by the earlier Apply has to be cleared first; otherwise the check below
    // would still see it and could not tell whether this Apply did anything.
    on.reset_trigger("Jump");
    jump.Apply(data, kStep);
    EXPECT_FALSE(on.get_bool(plat::animator_id("Jump"))) << "no active animator: nothing";
}

// The whole path through the mappings: model tag -> model data -> rig tag -> rig data -> rig
// template; a model of two meshes, a build effect and a post-build effect, without override.
struct MappedModel {
    // Assets are written from the leaves up, because each JSON text embeds the ids returned for
    // the assets it refers to: controller and mesh, then templates, then configs, then mappings,
    // then builders.
    explicit MappedModel(plat::testing::ContentBuilder& content) {
        const std::string skin = content.asset("Material", "Skin");
        const std::string mesh = content.asset("Mesh", "BodyMesh");
        const std::string controller =
            content.asset("AnimatorController", "Runner", R"({"parameters": [{"name": "Lean", "type": "Bool"}]})");
        // A "ref" in the JSON names a component by the number passed as the last argument of
        // component(): ref 2 is the Animator on "Armature", so the rig's _animator is linked
        // inside the template.
        ObjectNode rigRoot("Rig");
        rigRoot.component("ZARN.GameCore.RigComponent", R"({"_animator": {"ref": 2}})")
            .child(ObjectNode("Armature")
                       .component("Animator", R"({"controller": {"asset": ")" + controller + R"("}})", 2)
                       .child(ObjectNode("Hips").child(ObjectNode("Spine"))));
        const std::string rigTemplate = content.template_asset(rigRoot);

        // Refs 11 and 12 are the two mesh components and 20 the build effect. "Body" leaves
        // _animatorIsParent out and ends up under the animator, while "Hat" turns it off and ends
        // up under the root. The bone names must exist in the rig template above.
        ObjectNode model("Model");
        model
            .component("ZARN.GameCore.SkinnedModelComponent",
                       R"({"_tag": 100, "_modelRigTag": 200, "_rigScale": [1.5, 1, 0.5],
                           "_buildEffects": [{"ref": 20}],
                           "_meshEntries": [
                             {"_skinnedMesh": {"ref": 11}, "_materials": [{"asset": ")" +
                           skin + R"("}], "_name": "Body"},
                             {"_skinnedMesh": {"ref": 12}, "_name": "Hat", "_animatorIsParent": false}]})")
            .component("ZARN.GameCore.BoolEffect", R"({"_tag": 400, "_value": true})", 20)
            .child(ObjectNode("BodyMesh")
                       .component("SkinnedRendererComponent",
                                  R"({"Mesh": {"asset": ")" + mesh + R"("}, "Bones": ["Spine", "Hips"]})", 11))
            .child(ObjectNode("HatMesh").component("SkinnedRendererComponent", R"({"Bones": ["Spine"]})", 12));
        const std::string modelTemplate = content.template_asset(model);
        const std::string overrides = content.asset("AnimatorOverrideController", "Dressed",
                                                    R"({"controller": {"asset": ")" + controller + R"("}})");
        // The second model shares rig tag 200 but brings an override controller built on "Runner",
        // and it gives no _rigScale, so that the default can be tested. Ref 11 is used again
        // without a clash, since refs count within one template.
        ObjectNode dressed("Dressed");
        dressed
            .component("ZARN.GameCore.SkinnedModelComponent",
                       R"({"_tag": 101, "_modelRigTag": 200, "_animatorOverrideController": {"asset": ")" + overrides +
                           R"("}, "_meshEntries": [{"_skinnedMesh": {"ref": 11}, "_name": "Coat"}]})")
            .child(ObjectNode("CoatMesh").component("SkinnedRendererComponent", R"({"Bones": ["Hips"]})", 11));
        const std::string dressedConfig =
            content.asset("ZARN.GameCore.SkinnedModelDataConfig", "DressedData",
                          R"({"_tag": 101, "_value": {"_rigTag": 200, "_skinnedModel": {"asset": ")" +
                              content.template_asset(dressed) + R"("}}})");

        rigConfig = content.asset("ZARN.GameCore.RigDataConfig", "RigData",
                                  R"({"_tag": 200, "_value": {"_modelRig": {"asset": ")" + rigTemplate + R"("}}})");
        modelConfig = content.asset(
            "ZARN.GameCore.SkinnedModelDataConfig", "ModelData",
            R"({"_tag": 100, "_value": {"_rigTag": 200, "_skinnedModel": {"asset": ")" + modelTemplate + R"("}}})");
        const std::string rigMapping = content.asset("ZARN.GameCore.RigDataMapping", "Rigs",
                                                     R"({"_ids": [200], "_guids": [")" + rigConfig + R"("]})");
        // _ids and _guids are parallel lists: 100 belongs to the first config and 101 to the
        // second, so both must be kept in the same order and length.
        const std::string modelMapping =
            content.asset("ZARN.GameCore.SkinnedModelDataMapping", "Models",
                          R"({"_ids": [100, 101], "_guids": [")" + modelConfig + R"(", ")" + dressedConfig + R"("]})");

        // The loop's order fixes the indices in builders: tag 100 gives builders[0], the plain
        // model, and tag 101 gives builders[1], the dressed one.
        for (const int tag : {100, 101}) {
            ObjectNode builder("Builder");
            builder
                .component("Test.BuildModelEffect", R"({"_modelTag": )" + std::to_string(tag) +
                                                        R"(, "_defaultAnimatorControllerDataTag": 300,
                "_skinnedModelMapping": {"asset": ")" + modelMapping +
                                                        R"("}, "_rigMapping": {"asset": ")" + rigMapping +
                                                        R"("},
                "_postBuildEffects": [{"ref": 30}]})")
                .component("ZARN.GameCore.BoolEffect", R"({"_tag": 401, "_value": true})", 30);
            builders.push_back(content.template_asset(builder));
        }
    }

    // The two configs are kept so that a test can ask the catalog whether they are still loaded.
    std::string rigConfig, modelConfig;
    std::vector<std::string> builders;  // of the plain model and of the dressed one
};

// The rig of the model built by the builder template through its effect, under a "Player"
// scene object, once the post-build effect has run.
RigComponent* Build(LegacyRigsTest& test, const std::string& builderTemplate, DataContainer& data) {
    auto builder = test.harness.catalog().instantiate(plat::AssetKey(builderTemplate));
    test.harness.frame(kStep);
    // A failed instantiation is reported with the catalog's error and gives null, as does a
    // builder without the effect; the callers assert on the pointer before they use it.
    if (!builder.is_done() || !builder.result()) {
        ADD_FAILURE() << builder.error();
        return nullptr;
    }
    const auto* effect = builder.result()->get_component<BuildModelEffect>();
    if (!effect) return nullptr;
    data.Get<SceneObjectData>().Value = test.Object("Player");
    effect->Apply(data, kStep);
    // Waits at most five frames for the post-build flag. Find is used because Get would create the
    // entry and end the wait at once.
    for (int i = 0; i < 5 && !data.Find<BoolData>(kPostBuiltTag); ++i) test.harness.frame(kStep);
    return data.Get<RigComponentData>().Value.try_get();
}

TEST_F(LegacyRigs, AModelOfTwoMeshesIsBuiltOnItsRigFoundThroughTheMappings) {
    // The latency has to be set before the build starts, since Build waits just a few frames for
    // the loads.
    harness.catalog().set_latency(plat::LoadLatency::immediate());
    plat::testing::ContentBuilder content{harness.catalog()};
    const MappedModel assets(content);
    DataContainer data;
    RigComponent* rig = Build(*this, assets.builders[0], data);
    ASSERT_NE(rig, nullptr) << "the rig was made and kept in the container";
    EXPECT_EQ(rig->transform().parent()->owner().name(), "Player");
    ASSERT_EQ(rig->RendererCount(), 2u);
    EXPECT_EQ(rig->GetRenderer(0).transform().parent(), &rig->Animator()->transform());
    EXPECT_EQ(rig->GetRenderer(1).transform().parent(), &rig->transform());
    EXPECT_EQ(rig->GetRenderer(0).bones[0]->owner().name(), "Spine");

    // The controller is kept under the tag given to the builder (300), so other code can read it
    // from the container without going through the rig.
    const auto& cached = data.Get<CachedAnimatorControllerData>(kControllerTag).Value;
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached, rig->Animator()->controller()) << "without an override the rig's controller stays";
    EXPECT_EQ(cached->name(), "Runner");
    // The model's _rigScale goes onto the animator's transform and not onto the rig's root. The
    // three axes differ, so a swapped or uniform scale would show.
    EXPECT_EQ(rig->Animator()->transform().local_scale(), plat::Vec3(1.5f, 1.0f, 0.5f));
    ASSERT_NE(data.Find<BoolData>(kBuiltTag), nullptr);
    EXPECT_TRUE(data.Find<BoolData>(kBuiltTag)->Value) << "the model's build effect ran";
    ASSERT_NE(data.Find<BoolData>(kPostBuiltTag), nullptr);
    EXPECT_TRUE(data.Find<BoolData>(kPostBuiltTag)->Value);
    EXPECT_TRUE(harness.catalog().is_loaded(plat::AssetKey(assets.rigConfig))) << "the rig load stays held";

    // Taken before TearDown, because rig is a plain pointer and must not be followed once the
    // object is gone.
    const plat::Handle<plat::SceneObject> rigObject(rig->owner());
    data.TearDown();
    harness.frame(kStep);
    EXPECT_FALSE(rigObject) << "the container's tear-down destroys the rig";
    // The model's config is let go by the tear-down as well; a load that stayed held would keep it
    // in memory after its container had ended.
    EXPECT_FALSE(harness.catalog().is_loaded(plat::AssetKey(assets.modelConfig)));
}

TEST_F(LegacyRigs, AModelsOverrideControllerBecomesTheRigsAndIsRecorded) {
    harness.catalog().set_latency(plat::LoadLatency::immediate());
    plat::testing::ContentBuilder content{harness.catalog()};
    const MappedModel assets(content);
    DataContainer data;
    RigComponent* rig = Build(*this, assets.builders[1], data);
    ASSERT_NE(rig, nullptr);
    const auto& controller = rig->Animator()->controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->name(), "Dressed");
    // The cached entry must be the very controller the animator now uses, the override, and not
    // the "Runner" it was built on.
    EXPECT_EQ(data.Get<CachedAnimatorControllerData>(kControllerTag).Value, controller);
    EXPECT_EQ(rig->Animator()->transform().local_scale(), plat::Vec3(1.0f)) << "the default rig scale";
    data.TearDown();
}

// What the content check runs over each rig, model and config it finds.
TEST_F(LegacyRigs, TheContentRulesWarnOfRigsWithoutAnimatorAndMeshEntriesWithoutMesh) {
    plat::testing::ContentBuilder content{harness.catalog()};
    const plat::TypeRegistry& registry = engine().type_registry();
    std::vector<std::string> problems, warnings;
    // An ASSERT in a lambda leaves just the lambda, so the later checks still run. Messages from
    // all calls gather in the same two lists.
    const auto check = [&](const plat::Object& instance) {
        const plat::TypeInfo* type = registry.type_of(instance);
        ASSERT_NE(type, nullptr);
        ASSERT_TRUE(type->content_rule) << type->name;
        type->content_rule(instance, problems, warnings);
    };
    // Keeps every load handle until the end, because the checks work on raw pointers into the
    // loaded assets. The handles are released in the last line of the test.
    std::vector<plat::LoadHandleBase> held;
    const auto load = [&](const std::string& guid) -> const plat::Object* {
        auto handle = harness.catalog().load<plat::Object>(plat::AssetKey(guid));
        held.push_back(handle);
        return handle.wait_for_completion();
    };

    ObjectNode stiff("Stiff");
    stiff.component("ZARN.GameCore.RigComponent");
    const std::string stiffTemplate = content.template_asset(stiff);
    ObjectNode hollow("Hollow");
    hollow.component("ZARN.GameCore.SkinnedModelComponent", R"({"_meshEntries": [{"_name": "Ghost"}]})");
    const auto* rigTemplate = dynamic_cast<const plat::Template*>(load(stiffTemplate));
    const auto* modelTemplate = dynamic_cast<const plat::Template*>(load(content.template_asset(hollow)));
    // A failed load and an asset of another type both end as null in the dynamic_cast, so one
    // assertion covers them.
    ASSERT_TRUE(rigTemplate && modelTemplate);
    check(*rigTemplate->root_component<RigComponent>());
    check(*modelTemplate->root_component<SkinnedModelComponent>());
    // This config names the template whose rig has no animator. Its own rule asks just for a rig
    // at the root, so it adds no second warning about the animator.
    const plat::Object* rigData =
        load(content.asset("ZARN.GameCore.RigDataConfig", "StiffData",
                           R"({"_tag": 1, "_value": {"_modelRig": {"asset": ")" + stiffTemplate + R"("}}})"));
    const plat::Object* nothing =
        load(content.asset("ZARN.GameCore.SkinnedModelDataConfig", "Nothing", R"({"_tag": 2})"));
    ASSERT_TRUE(rigData && nothing);
    check(*rigData);
    check(*nothing);

    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    // The whole list is compared, so the order of the check calls matters: rig, model, rig data
    // (silent), model data give three warnings from four checks.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "the legacy rig Stiff has no animator: meshes under the animator cannot be made and its "
                            "animation effects do nothing",
                            "the mesh entry 'Ghost' of the legacy model Hollow has no skinned mesh",
                            "the skinned model data Nothing names no template with a legacy SkinnedModelComponent at "
                            "its root",
                        }))
        << "the rig data names a template with a rig: no warning";
    for (plat::LoadHandleBase& h : held) harness.catalog().release(h);
}

}  // namespace
}  // namespace zarn::gamecore::testing
