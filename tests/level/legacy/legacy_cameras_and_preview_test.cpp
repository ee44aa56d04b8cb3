/*
 * Tests the legacy camera helpers and the preview drawing. A start effect writes a target offset
 * and a time into the shared data, and the adjust effect then applies it on top of the camera pose
 * that is set anew each frame. A static camera manager holds the list of the manager enabled last,
 * switches cameras by tag and passes warps on to live cameras. The drawing tests queue a
 * template's renderers and read the materials and matrices back from the draw queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "legacy_fixture.hpp"
#include "level/legacy/cameras/camera_adjust_data.hpp"
#include "level/legacy/cameras/camera_adjust_effect.hpp"
#include "level/legacy/cameras/camera_manager.hpp"
#include "level/legacy/cameras/camera_start_adjust_effect.hpp"
#include "level/legacy/cameras/virtual_camera_manager.hpp"
#include "level/legacy/cameras/virtual_camera_trigger_volume.hpp"
#include "level/legacy/data/scene_object_data.hpp"
#include "level/legacy/preview/render_helpers_old.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/math.hpp"
#include "platform/camrig/camera_stage.hpp"
#include "platform/camrig/virtual_camera.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_module.hpp"

namespace zarn::gamecore::testing {
namespace {

using plat::Vec3;

// A body stage that closes a tenth of the way to its target each frame, and says when warped.
class FollowStage final : public plat::Component, public plat::ICameraStage {
public:
    plat::Handle<plat::Transform> target;
    Vec3 position{0.0f};

    plat::CameraStage stage() const override { return plat::CameraStage::Body; }
    void mutate(plat::CameraState& s, float) override {
        // The step is a tenth per call whatever the time step, so a test can work out the result
        // by hand: from -60 towards -50 it reaches -59.
        position += (target->position() - position) * 0.1f;
        s.raw_position = position;
    }
    void on_target_warped(const plat::Transform& warped, const Vec3& delta) override {
        // Takes over the whole jump of the target at once, which keeps the distance to it; without
        // this the stage would need many frames to catch up. Warps of other transforms are
        // ignored.
        if (&warped == target.try_get()) position += delta;
    }
};

// The camera object's pose as some camera system sets it every frame, then the adjustment on top
// of it; tagged virtual cameras; and a template "Rig" at (1, 2, 3) turned 30 degrees about y,
// with a renderer at its root and a body one unit right, two up and turned about x, their mesh
// of one sub-mesh, an origin and a preview camera in the scene.
class LegacyCamerasAndPreviewTest : public LegacyTest {
public:
    // Runs after the members declared further down are initialised, so the camera object, mesh and
    // materials used here already exist.
    LegacyCamerasAndPreviewTest() {
        data.Get<SceneObjectData>().Value = cameraObject;
        auto root = plat::SceneObject::create_detached("Rig");
        root->transform().set_local_position({1, 2, 3});
        root->transform().set_local_rotation(plat::quat_from_euler({0, 30, 0}));
        rootRenderer = &root->add_component<plat::MeshRenderer>();
        rootRenderer->mesh = mesh;
        rootRenderer->set_shared_materials({skin});
        plat::SceneObject& bodyObject = root->create_child("Body");
        bodyObject.transform().set_local_position({1, 2, 0});
        bodyObject.transform().set_local_rotation(plat::quat_from_euler({45, 0, 0}));
        body = &bodyObject.add_component<plat::MeshRenderer>();
        body->mesh = mesh;
        // Two materials over a mesh with one sub-mesh: the second has nothing to draw, which the
        // draw count test relies on.
        body->set_shared_materials({skin, cloth});
        // The template takes over ownership of the tree. The objects don't move in memory, so
        // rootRenderer and body stay valid for as long as prefab holds it.
        prefab.set_root(std::move(root));
        // A shifted, turned and scaled origin makes a wrong order of matrix factors show up in the
        // result.
        origin.transform().set_position({10, 0, 20});
        origin.transform().set_rotation(plat::quat_from_euler({0, -90, 0}));
        origin.transform().set_local_scale({2, 2, 2});
    }

    // Only prepares the effect. Nothing is written to the data until the caller uses Apply, and
    // the camera moves only when the adjust effect runs after that.
    CameraStartAdjustEffect& Start(Vec3 position, Vec3 euler, float time) {
        auto& start = Object("Start").add_component<CameraStartAdjustEffect>();
        start._adjustPosition = position;
        start._adjustRotationEuler = euler;
        start._adjustTime = time;
        return start;
    }
    // One frame of dt: the base pose, then the adjustment; the offset it gave.
    Vec3 Frame(float dt) {
        // The pose is set back before each adjustment, so the difference returned is the offset
        // alone and the offsets of earlier frames don't add up.
        cameraObject.transform().set_position(base);
        cameraObject.transform().set_rotation(baseRotation);
        adjust.Apply(data, dt);
        return cameraObject.transform().position() - base;
    }

    plat::VirtualCamera& Camera(const char* name, bool active = false) {
        plat::SceneObject& o = Object(name);
        auto& camera = o.add_component<plat::VirtualCamera>();
        o.set_active(active);
        return camera;
    }
    CameraManager& Manager(std::vector<VirtualCameraData> datas) {
        plat::SceneObject& o = Object("Manager");
        // The object is made inactive before the manager is added, so its list isn't published
        // before it has been filled; a test activates it when it wants the list to count.
        o.set_active(false);
        auto& manager = o.add_component<CameraManager>();
        manager._virtualCameraDatas = std::move(datas);
        return manager;
    }

    plat::DrawQueue& Queue() { return plat::RenderModule::of(engine()).draw_queue(); }
    // Compares element by element, the column first and the row second, with a tolerance for the
    // rounding of long matrix products.
    static void ExpectNear(const plat::Mat4& a, const plat::Mat4& b, const char* what) {
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << what << " [" << c << "][" << r << "]";
    }

    plat::SceneObject& cameraObject = Object("Camera");
    CameraAdjustEffect& adjust = Object("Adjust").add_component<CameraAdjustEffect>();
    Vec3 base{0, 2, -5};
    plat::Quat baseRotation = plat::quat_from_euler({0, 90, 0});
    DataContainer data;

    // Only the sub-mesh count is set, as the tests look at which draws are queued and not at
    // geometry.
    std::shared_ptr<plat::Mesh> mesh = [] {
        auto m = std::make_shared<plat::Mesh>();
        m->sub_mesh_count = 1;
        return m;
    }();
    std::shared_ptr<plat::Material> skin = std::make_shared<plat::Material>();
    std::shared_ptr<plat::Material> cloth = std::make_shared<plat::Material>();
    plat::Template prefab;
    plat::MeshRenderer* rootRenderer = nullptr;
    plat::MeshRenderer* body = nullptr;
    plat::SceneObject& origin = Object("Origin");
    plat::Camera& camera = Object("Preview").add_component<plat::Camera>();
};

// The group takes the name of what it tests.
using LegacyCamerasAndPreview = LegacyCamerasAndPreviewTest;

TEST_F(LegacyCamerasAndPreview, AnAdjustmentEasesInOverItsTimeAndAZeroTimeAppliesAtOnce) {
    Start({0, 4, -8}, {20, 0, 0}, 1.0f).Apply(data, 0.0f);
    EXPECT_EQ(Frame(0.0f), Vec3(0.0f)) << "a frame without time moves nothing";
    for (const float quarter : {0.25f, 0.5f, 0.75f, 1.0f}) {
        // Four frames of 0.25 give y 1, 2, 3, 4 and z -2, -4, -6, -8. The base is yawed by 90
        // degrees, yet the offset stays on the world axes; if it were taken in the camera's frame,
        // the -8 would show up in x.
        const Vec3 offset = Frame(0.25f);
        EXPECT_NEAR(offset.y, 4.0f * quarter, 1e-5f) << quarter;
        EXPECT_NEAR(offset.z, -8.0f * quarter, 1e-5f) << quarter;
    }
    EXPECT_NEAR(Frame(0.25f).y, 4.0f, 1e-5f) << "the full offset stays applied";
    // The turn is in the camera's own frame: on top of its yaw, a pitch of 20 degrees.
    EXPECT_NEAR(
        plat::angle_between(cameraObject.transform().rotation(), baseRotation * plat::quat_from_euler({20, 0, 0})),
        0.0f, 1e-2f);

    // The offset in force is still (0, 4, -8), so a result of zero in one frame shows that the
    // change isn't eased. A time of zero or less has to be handled apart, as it can't serve as a
    // divisor for the progress.
    Start({0, 0, 0}, {0, 0, 0}, 0.0f).Apply(data, 0.0f);
    EXPECT_EQ(Frame(0.25f), Vec3(0.0f)) << "a time of 0 sets the offset in full at once";
    EXPECT_EQ(data.Get<CameraAdjustData>().CurrentDuration, 0.0f) << "and never interpolates";
    Start({0, 1, 0}, {0, 0, 0}, -1.0f).Apply(data, 0.0f);
    EXPECT_EQ(Frame(0.25f), Vec3(0, 1, 0)) << "nor does a negative time";
}

TEST_F(LegacyCamerasAndPreview, ARestartHalfwayEasesFromTheOffsetReached) {
    Start({0, 4, 0}, {0, 0, 0}, 1.0f).Apply(data, 0.0f);
    Frame(0.25f);
    EXPECT_NEAR(Frame(0.25f).y, 2.0f, 1e-5f);
    // Restarts at y 2. The new easing has to begin at the offset in force, as starting from the
    // old target of 4 would make the camera jump to 3 after a quarter.
    Start({0, 0, 0}, {0, 0, 0}, 1.0f).Apply(data, 0.0f);
    EXPECT_NEAR(Frame(0.25f).y, 1.5f, 1e-5f) << "from 2 towards 0, a quarter of the way";
    EXPECT_NEAR(Frame(0.75f).y, 0.0f, 1e-5f);

    // With an identity base the camera's rotation is the adjustment alone. 350 degrees is the same
    // turn as -10, so half the time gives 5 degrees from identity.
    baseRotation = plat::quat_identity();
    Start({0, 0, 0}, {0, 350, 0}, 1.0f).Apply(data, 0.0f);
    Frame(0.5f);
    EXPECT_NEAR(plat::angle_between(cameraObject.transform().rotation(), plat::quat_identity()), 5.0f, 0.1f)
        << "halfway round the shorter way: 5 degrees, not 175";
}

TEST_F(LegacyCamerasAndPreview, TheLastEnabledManagerDecidesTheListAndTagsSwitchTheirCameras) {
    plat::VirtualCamera& side = Camera("Side");
    plat::VirtualCamera& top = Camera("Top");
    plat::VirtualCamera& back = Camera("Back", true);
    // Two entries share tag 2, and the later one names the side camera, so a switch that went past
    // the first match would turn that camera on as well.
    CameraManager& first =
        Manager({{"Side", side, DataTag_Old(1)}, {"Top", top, DataTag_Old(2)}, {"Top again", side, DataTag_Old(2)}});
    CameraManager& second = Manager({{"Back", back, DataTag_Old(3)}});
    EXPECT_TRUE(VirtualCameraManager::Datas().empty()) << "a manager that was never enabled gives nothing";

    first.owner().set_active(true);
    ASSERT_EQ(VirtualCameraManager::Datas().size(), 3u);
    VirtualCameraManager::SetCamera(DataTag_Old(2), true);
    EXPECT_TRUE(top.owner().active_self());
    EXPECT_FALSE(side.owner().active_self()) << "only the first entry of a tag";
    VirtualCameraManager::SetCamera(DataTag_Old(9), true);  // a tag no entry has: nothing

    auto& volume = Object("Volume").add_component<VirtualCameraTriggerVolume>();
    volume._tag = DataTag_Old(2);
    volume._reset = true;
    // Hides the fixture's container with an empty one, so the volume has to work from its own tag
    // and _reset alone.
    DataContainer data;
    volume.Apply(data, kStep);
    EXPECT_FALSE(top.owner().active_self()) << "with _reset the volume switches the camera off";
    volume._reset = false;
    volume.Apply(data, kStep);
    EXPECT_TRUE(top.owner().active_self());

    // Enabling replaces the list of the first manager and doesn't add to it. Disabling gives
    // nothing back to the first, even though that one is still enabled.
    second.owner().set_active(true);
    second.owner().set_active(false);
    ASSERT_EQ(VirtualCameraManager::Datas().size(), 1u) << "the last enabled one decides; disabling keeps it";
    EXPECT_EQ(VirtualCameraManager::Datas()[0].Name, "Back");

    back.owner().destroy();
    // The camera is gone only once a frame has run. The entry stays in the list with a handle that
    // tests false, so code that walks the list has to check the handle before use.
    harness.frame(kStep);
    VirtualCameraManager::SetCamera(DataTag_Old(3), true);  // a destroyed camera is passed over
    EXPECT_FALSE(VirtualCameraManager::Datas()[0].VC);
}

TEST_F(LegacyCamerasAndPreview, WarpingMovesTheLiveCamerasFollowingTheTargetWithoutSmoothing) {
    plat::SceneObject& player = Object("Player");
    player.transform().set_position({0, 0, 50});
    plat::VirtualCamera& live = Camera("Live", true);
    auto& follow = live.owner().add_component<FollowStage>();
    follow.target = player.transform();
    follow.position = {0, 0, 40};
    plat::VirtualCamera& parked = Camera("Parked");
    auto& parkedFollow = parked.owner().add_component<FollowStage>();
    // Follows the same target as the live camera, so being inactive is the one reason why it isn't
    // told of the warp.
    parkedFollow.target = player.transform();

    player.transform().set_position({0, 0, -50});
    // The player is moved first, and the delta is the new position minus the old: -50 - 50 = -100.
    // The stage goes from 40 to -60.
    VirtualCameraManager::WarpCameras(player.transform(), {0, 0, -100});
    EXPECT_EQ(follow.position, Vec3(0, 0, -60)) << "the camera keeps its 10 units behind";
    EXPECT_EQ(parkedFollow.position, Vec3(0.0f)) << "a camera that is not live is not told";
    // One more step closes a tenth of the remaining 10 units. Without the warp the stage would
    // have gone from 40 to 31.
    EXPECT_NEAR(live.evaluate(kStep).raw_position.z, -59.0f, 1e-4f);
}

TEST_F(LegacyCamerasAndPreview, OneDrawPerSubMeshWithAMaterialAndNoneWithoutMaterials) {
    runner::RenderHelpers_Old::RenderMeshInPrefab(&camera, *body, *prefab.root(), origin.transform(), Vec3(0.0f));
    ASSERT_EQ(Queue().mesh_draws().size(), 1u) << "two materials over one sub-mesh";
    EXPECT_EQ(Queue().mesh_draws()[0].material, skin);
    EXPECT_EQ(runner::RenderHelpers_Old::GetMesh(*body), mesh);

    // The queue collects draws until it is cleared, so the next check would otherwise count the
    // one from above.
    Queue().clear();
    body->set_shared_materials({});
    runner::RenderHelpers_Old::RenderMesh(&camera, *body, plat::Mat4(1.0f));
    EXPECT_TRUE(Queue().mesh_draws().empty());
    // The body lost its materials a few lines up, so only the root still has something to draw.
    // This overload takes no camera and fills the overlay queue instead of the mesh queue.
    runner::RenderHelpers_Old::RenderPrefab(&prefab, origin.transform());
    EXPECT_EQ(Queue().overlay_draws().size(), 1u) << "without a camera: the root's overlay, the body has none";
}

TEST_F(LegacyCamerasAndPreview, TheMatrixIsTheRendererInTheTemplatePlacedAtTheOriginShiftedScaledAndTurned) {
    runner::RenderHelpers_Old::RenderPrefab(&camera, &prefab, origin.transform(), Vec3(0.0f), plat::quat_identity(),
                                            Vec3(1.0f));
    ASSERT_EQ(Queue().mesh_draws().size(), 2u);
    // The template root has a pose of its own, (1, 2, 3) turned by 30 degrees, and it has to
    // cancel out here.
    ExpectNear(Queue().mesh_draws()[0].matrix, origin.transform().local_to_world(),
               "the root's renderer with neutral arguments stands exactly at the origin");

    Queue().clear();
    const Vec3 offset(0, 1, 4);
    const plat::Quat turn = plat::quat_from_euler({0, 0, 60});
    // Uneven on purpose: together with the body's tilt about x, the result differs if scale and
    // rotation are applied in the wrong order.
    const Vec3 scale(1, 3, 0.5f);
    runner::RenderHelpers_Old::RenderMeshInPrefab(&camera, *body, *prefab.root(), origin.transform(), offset, turn,
                                                  scale);
    ASSERT_EQ(Queue().mesh_draws().size(), 1u);
    const auto move = [](Vec3 v) { return plat::trs(v, plat::quat_identity(), Vec3(1.0f)); };
    // The pivot adds the offset as it is, in world axes: (0, 1, 4) + (10, 0, 20) = (10, 1, 24). In
    // the product below the same offset passes through the origin's matrix and is doubled and
    // turned by it, so the two uses can't be merged.
    const Vec3 pivot = offset + origin.transform().position();
    // Read from right to left: the body is brought into the space of the template root, scaled,
    // shifted by the offset, placed at the origin, and last turned about the pivot by moving the
    // pivot to zero and back.
    const plat::Mat4 expected = move(pivot) * plat::trs(Vec3(0.0f), turn, Vec3(1.0f)) * move(-pivot) *
                                origin.transform().local_to_world() * move(offset) *
                                plat::trs(Vec3(0.0f), plat::quat_identity(), scale) *
                                prefab.root()->transform().world_to_local() * body->transform().local_to_world();
    ExpectNear(Queue().mesh_draws()[0].matrix, expected, "turned about the moved origin");
}

}  // namespace
}  // namespace zarn::gamecore::testing
