/*
 * Runs the camera manager against a small test rig and checks what reaches the scene: which
 * virtual cameras are on, which get the target and the shake, and how the skyline and its stack
 * are kept. A test builds a RigWorld, starts it, pushes events into the shared state and runs
 * frames. Within a frame the manager runs before the engine's camera phase, so it acts on what the
 * brain settled the frame before; hence the warm-up frames. Tests that must read events or hold a
 * pose run the system group by itself, as a full frame clears events and lets the brain write.
 */
#include "presentation/camera/camera_manager_system.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "core/ecs/ecs_systems_extensions.hpp"
#include "core/tags/data_tags.hpp"
#include "platform/anim/animator.hpp"
#include "platform/base/math.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/camera_data.hpp"
#include "presentation/camera/camera_cleanup_system.hpp"
#include "presentation/camera/rig_world.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"
#include "presentation/model/events/camera_shake_event.hpp"
#include "presentation/model/events/camera_transition_in_event.hpp"
#include "presentation/model/events/camera_transition_out_event.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Camera = common::DataTags::Camera;

// One camera starts active and three inactive, two of them sharing a tag. Tests depend on the
// names, on there being four entries, and on the order, since some edit entry 0 or 1 before the
// rig is built.
std::vector<RigCamera> HomeAndRun() {
    return {{"Home", Camera::Home, 10, true},
            {"InRun", Camera::InRun, 20},
            {"InRunToo", Camera::InRun, 15},
            {"Stumble", Camera::Stumble, 40}};
}

// The rig has render cameras for output, overlay, skyline and colliders. The skyline's goes to a
// pool of its own and the collider camera has no provider to convert, which leaves two in the
// CameraComponent pool.
TEST(CameraManagerSystem, LoadsTheRigOnceAndConvertsItsRenderCamerasAndSkyline) {
    RigWorld w(HomeAndRun());
    ASSERT_TRUE(w.Start());
    ASSERT_NE(w.manager->Rig(), nullptr);
    auto& cameras = w.world.pool<CameraComponent>();
    EXPECT_EQ(cameras.count(), 2) << "the output camera and the overlay";
    // Counts the entities with the main tag, so the check fails on two as well as on none.
    int main = 0;
    for (const plat::ecs::Entity e : w.world.filter(plat::ecs::Mask().inc<CameraComponent>()))
        main += cameras.get(e).Tag == Camera::Main;
    EXPECT_EQ(main, 1);
    EXPECT_EQ(w.world.pool<SkylineCameraComponent>().count(), 1);
    EXPECT_EQ(w.world.pool<VirtualCameraComponent>().count(), 4) << "inactive virtual cameras are registered too";
    EXPECT_NE(w.world.pool<VirtualCameraComponent>().get(w.EntityOf("Home")).CameraShake.try_get(), nullptr);

    // Loads and initialises the same group again. A second instance of the rig would bring its own
    // providers and settings and double the counts to 4 and 8.
    ASSERT_TRUE(w.Start()) << "a second start of the late group";
    EXPECT_EQ(cameras.count(), 2);
    EXPECT_EQ(w.world.pool<VirtualCameraComponent>().count(), 4);
}

TEST(CameraManagerSystem, ARigThatCannotBeInstantiatedFailsTheLoadWithItsError) {
    RigWorld w(HomeAndRun());
    // An id with no asset behind it, put in before the load because the load instantiates the rig.
    w.config.CameraRigBrain = plat::ComponentAssetRef<plat::CameraBrain>("00000000000000000000000000000bad");
    // Loaded without RigWorld::Start, which would report the fault as a test failure. A faulted
    // load still completes, so complete returns true and the fault shows in is_faulted.
    auto load = common::EcsSystemsExtensions::Load(*w.group);
    ASSERT_TRUE(w.harness.complete(load));
    ASSERT_TRUE(load.is_faulted());
    // An exception_ptr does not expose its message, so it is rethrown and caught. The message must
    // name the asset id, or nobody could tell which reference failed.
    try {
        std::rethrow_exception(load.exception());
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("00000000000000000000000000000bad"), std::string::npos) << e.what();
    }
}

TEST(CameraManagerSystem, TransitionEventsSwitchCamerasByTagInBeforeOut) {
    struct Case {
        const char* what;
        std::vector<common::DataTag> in, out;
        std::vector<std::string> active;
    };
    // In the second case both run cameras go on and then off, leaving Home. If outs were handled
    // first, the frame would end with Home, InRun and InRunToo all on.
    const Case cases[] = {
        {"two cameras of one tag switch together", {Camera::InRun}, {}, {"Home", "InRun", "InRunToo"}},
        {"in and out of one tag in a frame leave it off", {Camera::InRun}, {Camera::InRun}, {"Home"}},
        {"an out event switches off", {}, {Camera::Home}, {}},
        {"a tag of no camera changes nothing", {Camera::Bridge}, {Camera::Apartment}, {"Home"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new rig, since the cameras stay as the previous case switched them.
        RigWorld w(HomeAndRun());
        ASSERT_TRUE(w.Start());
        for (common::DataTag t : c.in) w.shared.Events.Push(CameraTransitionInEvent{t});
        for (common::DataTag t : c.out) w.shared.Events.Push(CameraTransitionOutEvent{t});
        w.Frame();
        // active_self is the object's own switch, so the result does not depend on which camera
        // the brain picks. Names are visited in the order of the expected lists because the
        // vectors are compared element by element.
        std::vector<std::string> active;
        for (const char* name : {"Home", "InRun", "InRunToo", "Stumble"})
            if (w.Camera(name).active_self()) active.emplace_back(name);
        EXPECT_EQ(active, c.active);
    }
}

TEST(CameraManagerSystem, EachInEventShowsTheColliderCameraExactlyWhileCollidersAreShown) {
    RigWorld w(HomeAndRun());
    ASSERT_TRUE(w.Start());
    plat::SceneObject& colliders = w.Camera("Colliders");
    w.shared.Debug->ShowColliders = true;
    w.Frame();
    EXPECT_FALSE(colliders.active_self()) << "only a transition-in event sets it";
    w.shared.Events.Push(CameraTransitionInEvent{Camera::InRun});
    w.Frame();
    EXPECT_TRUE(colliders.active_self());
    w.shared.Debug->ShowColliders = false;
    // No camera has this tag, yet the event still carries the flag over: the collider camera
    // follows ShowColliders on a transition-in event whether or not a virtual camera switches.
    w.shared.Events.Push(CameraTransitionInEvent{Camera::Bridge});
    w.Frame();
    EXPECT_FALSE(colliders.active_self());
}

TEST(CameraManagerSystem, ARigWithoutColliderCameraStillSwitchesWhileCollidersAreShown) {
    // The second argument leaves the Colliders object out of the rig, so there is nothing to show
    // although the flag asks for it. The switch by tag must go through all the same.
    RigWorld without(HomeAndRun(), false);
    ASSERT_TRUE(without.Start());
    without.shared.Debug->ShowColliders = true;
    without.shared.Events.Push(CameraTransitionInEvent{Camera::InRun});
    without.Frame();
    EXPECT_TRUE(without.Camera("InRun").active_self());
}

TEST(CameraManagerSystem, TheRigsAnimatorIsOfferedToTimelinesEveryFrame) {
    RigWorld w(HomeAndRun());
    w.config._rootAnimatorTag = common::DataTag(77);
    ASSERT_TRUE(w.Start());
    for (int frame = 0; frame < 3; ++frame) {
        w.shared.Time.Delta = 0.1f;
        // RigWorld::Frame would clear TimelineEvents before they could be read, so the group runs
        // alone here; clearing and the engine frame follow by hand.
        w.group->run();
        const auto [pushed, event] = w.shared.TimelineEvents.Last<AddTimelineAnimatorEvent>();
        ASSERT_TRUE(pushed) << "frame " << frame;
        EXPECT_EQ(event.Tag, common::DataTag(77));
        EXPECT_EQ(event.Animator.try_get(), w.manager->Rig()->get_component<plat::Animator>());
        // With the queues emptied, an event found in the next round can only come from that
        // round's run.
        w.shared.TimelineEvents.ResetAll();
        w.shared.Events.ResetAll();
        // Swapped after the checks of frame 0, so frames 1 and 2 compare with the replacement. A
        // manager holding on to the animator found at load would fail in frame 1.
        if (frame == 0) {
            // Another animator on the rig: the next frame offers that one.
            w.manager->Rig()->get_component<plat::Animator>()->destroy();
            w.manager->Rig()->add_component<plat::Animator>();
        }
        w.harness.frame(0.1f);
    }
}

TEST(CameraManagerSystem, BothBlendCamerasGetTheTargetAndTheShake) {
    RigWorld w(HomeAndRun());
    ASSERT_TRUE(w.Start());
    const plat::ecs::Entity target = w.Target();
    auto& t = w.world.pool<CameraTargetComponent>().get(target);
    t.Transform->set_position(plat::Vec3(3, 1, 40));
    t.Grounded = true;
    w.Frame();  // Home goes live
    // Both events fall in one frame, and the rig's default blend lasts a second, so Home stays in
    // the mix while Stumble comes in. Home must still be fed although its object is already
    // switched off.
    w.shared.Events.Push(CameraTransitionOutEvent{Camera::Home});
    w.shared.Events.Push(CameraTransitionInEvent{Camera::Stumble});
    w.Frame();  // the brain blends Home to Stumble
    // Guards the checks below: they say something about two cameras only while the blend is
    // running.
    ASSERT_TRUE(w.manager->Brain()->is_blending());
    t.Transform->set_position(plat::Vec3(6, 2, 50));
    // One request during the blend has to start a shake on both cameras.
    w.shared.Events.Push(CameraShakeEvent{common::DataTag(2)});
    w.Frame();
    for (const char* name : {"Home", "Stumble"}) {
        SCOPED_TRACE(name);
        const auto* follow = w.Camera(name).get_component<TubewayFollowCamera>();
        EXPECT_EQ(follow->TargetPosition, plat::Vec3(6, 2, 50));
        EXPECT_TRUE(follow->Grounded);
        EXPECT_TRUE(w.world.pool<CameraShakeComponent>().has(w.EntityOf(name)));
    }
    EXPECT_EQ(w.Camera("InRun").get_component<TubewayFollowCamera>()->TargetPosition, plat::Vec3(0))
        << "a camera out of the blend is left alone";
}

TEST(CameraManagerSystem, WithoutLiveCameraTheFollowSkylineAndStackAreSkipped) {
    std::vector<RigCamera> cameras = HomeAndRun();
    // Home is the one entry that starts active, so without it the brain has no camera to choose.
    cameras[0].Active = false;
    RigWorld w(cameras);
    ASSERT_TRUE(w.Start());
    const plat::ecs::Entity target = w.Target();
    // The target exists from the start, so nothing but the missing live camera can hold the
    // manager back.
    w.world.pool<CameraTargetComponent>().get(target).Transform->set_position(plat::Vec3(3, 1, 40));
    w.Frames(2);
    EXPECT_EQ(w.Live(), "none");
    const auto& skyline = w.world.pool<SkylineCameraComponent>();
    const plat::ecs::Entity s = w.world.filter(plat::ecs::Mask().inc<SkylineCameraComponent>()).first();
    EXPECT_TRUE(skyline.get(s).CameraData->camera_stack.empty()) << "no stack built";

    w.shared.Events.Push(CameraTransitionInEvent{Camera::Stumble});
    // The first frame switches Stumble on and the brain takes it in the camera phase; in the
    // second the manager finds it live, passes on the target and builds the stack of overlay and
    // output.
    w.Frames(2);
    EXPECT_EQ(w.Live(), "Stumble");
    EXPECT_EQ(w.Camera("Stumble").get_component<TubewayFollowCamera>()->TargetPosition, plat::Vec3(3, 1, 40));
    EXPECT_EQ(skyline.get(s).CameraData->camera_stack.size(), 2u);
}

TEST(CameraManagerSystem, TheSkylineMovesByTheProvidersCurrentMultipliers) {
    RigWorld w(HomeAndRun());
    ASSERT_TRUE(w.Start());
    plat::SceneObject& rig = *w.manager->Rig();
    rig.transform().set_euler_angles(plat::Vec3(10, 20, 0));
    w.Frame();
    plat::Camera* output = w.manager->Brain()->output_camera();
    // Set after the frame, because the brain writes the live camera's lens to the output in the
    // camera phase.
    output->set_field_of_view(35.0f);
    // The brain writes its pose in the camera phase; the manager reads it in the next update.
    plat::SceneObject& skyline = w.Camera("Skyline");
    auto* provider = skyline.get_component<SkylineCameraComponentProvider>();
    // The brain's position is scaled by the multipliers and z is dropped: (10, 4, 250) at 0.5 and
    // 0.25 gives (5, 1, 0), at 0.1 and 1 it gives (1, 4, 0). The rotation is taken over unscaled.
    // No engine frame runs between setting the pose and checking it.
    auto check = [&](const plat::Vec3& brain, const plat::Vec3& expected) {
        w.manager->Brain()->set_enabled(false);  // hold the pose the test sets
        rig.transform().set_position(brain);
        w.shared.Time.Delta = 0.1f;
        w.group->run();
        w.shared.Events.ResetAll();
        const plat::Transform& t = skyline.transform();
        EXPECT_NEAR(glm::length(t.position() - expected), 0.0f, 1e-4f);
        EXPECT_LT(plat::angle_between(t.rotation(), rig.transform().rotation()), 0.01f);
        EXPECT_FLOAT_EQ(skyline.get_component<plat::Camera>()->field_of_view(), 35.0f);
    };
    check(plat::Vec3(10, 4, 250), plat::Vec3(5, 1, 0));
    // Changed on the provider and not on the entity's component, so the second check passes only
    // if the provider's values are read while running.
    provider->Value().XMultiplier = 0.1f;
    provider->Value().YMultiplier = 1.0f;
    check(plat::Vec3(10, 4, 250), plat::Vec3(1, 4, 0));
}

// The skyline's lens is matched to the output's again after any of the two lenses changes,
// whichever camera it was that changed.
TEST(CameraManagerSystem, TheSkylineTakesTheOutputsLensAgainAfterEitherLensChanges) {
    // The skyline's field of view for the output's (in degrees) when the output's sensor is
    // `ratio` times as high as the skyline's: the same focal length over another sensor.
    const auto through = [](float fieldOfView, float ratio) {
        // For example 60 degrees at ratio 0.5: tan 30 is 0.577, divided by 0.5 is 1.155, whose arc
        // tangent is 49.1, so the result is 98.2 degrees. Ratio 1 returns the angle unchanged.
        return 2.0f * std::atan(std::tan(fieldOfView * 0.5f * plat::kDeg2Rad) / ratio) * plat::kRad2Deg;
    };
    struct Case {
        const char* what;
        std::function<void(plat::Camera& output, plat::Camera& skyline)> change;
        float ratio;  // of the output's sensor height to the skyline's, afterwards
    };
    // Both sensors start 24 high, so an output sensor of 12 gives 12 / 24 = 0.5 and a skyline
    // sensor of 12 gives 24 / 12 = 2. Changing a field of view leaves the sensors alike, so there
    // the skyline must end at the output's angle.
    const Case cases[] = {
        {"the output's field of view", [](plat::Camera& o, plat::Camera&) { o.set_field_of_view(35.0f); }, 1.0f},
        {"the skyline's own field of view, set by someone else",
         [](plat::Camera&, plat::Camera& s) { s.set_field_of_view(20.0f); }, 1.0f},
        {"the output's sensor", [](plat::Camera& o, plat::Camera&) { o.set_sensor_size(plat::Vec2(36.0f, 12.0f)); },
         0.5f},
        {"the skyline's sensor", [](plat::Camera&, plat::Camera& s) { s.set_sensor_size(plat::Vec2(36.0f, 12.0f)); },
         2.0f},
    };
    for (const Case& c : cases) {
        RigWorld w(HomeAndRun());
        ASSERT_TRUE(w.Start());
        w.Frame();
        w.manager->Brain()->set_enabled(false);  // else it writes the live camera's lens to the output
        plat::Camera& output = *w.manager->Brain()->output_camera();
        plat::Camera& skyline = *w.Camera("Skyline").get_component<plat::Camera>();
        // Brings the lenses into step first, so that the second run shows a response to the change
        // and not the initial match.
        w.group->run();
        ASSERT_NEAR(skyline.field_of_view(), output.field_of_view(), 1e-3f) << c.what;
        c.change(output, skyline);
        w.group->run();
        EXPECT_NEAR(skyline.field_of_view(), through(output.field_of_view(), c.ratio), 1e-3f) << c.what;
    }
}

TEST(CameraManagerSystem, TheStackIsBuiltOnceInPriorityOrderAndAgainForANewSkyline) {
    RigWorld w(HomeAndRun());
    ASSERT_TRUE(w.Start());
    w.Frames(3);
    auto& skylines = w.world.pool<SkylineCameraComponent>();
    plat::ecs::Entity s = w.world.filter(plat::ecs::Mask().inc<SkylineCameraComponent>()).first();
    // Refers to the component on the scene object, not to ECS data, so it stays valid when the
    // skyline entity is deleted below.
    plat::CameraData& base = *skylines.get(s).CameraData;
    plat::Camera* output = w.manager->Brain()->output_camera();
    plat::Camera* overlay = w.Camera("Overlay").get_component<plat::Camera>();
    ASSERT_EQ(base.camera_stack.size(), 2u);
    EXPECT_EQ(base.camera_stack[0].try_get(), overlay) << "priority 5 before 10";
    EXPECT_EQ(base.camera_stack[1].try_get(), output);
    EXPECT_EQ(output->get_component<plat::CameraData>()->render_type, plat::CameraRenderType::Overlay);

    // Takes the output off the stack on purpose: a rebuild in every frame would put it back.
    base.camera_stack.pop_back();
    w.Frames(2);
    EXPECT_EQ(base.camera_stack.size(), 1u) << "built once while its skyline lives";

    // A new skyline entity on the same camera: rebuilt, nothing added twice.
    SkylineCameraComponent copy = skylines.get(s);
    // The copy had to be made by value first, as the component goes with its entity. The stack
    // still holds the overlay here, so a rebuild that merely appended would end with 3 entries,
    // not 2.
    w.world.del_entity(s);
    skylines.add(w.world.new_entity()) = copy;
    w.Frame();
    ASSERT_EQ(base.camera_stack.size(), 2u);
    EXPECT_EQ(base.camera_stack[0].try_get(), overlay);
    EXPECT_EQ(base.camera_stack[1].try_get(), output);
}

TEST(CameraManagerSystem, ACameraWithoutFollowComponentIsRegisteredButNotFollowed) {
    std::vector<RigCamera> cameras = HomeAndRun();
    cameras[0].Follow = false;
    RigWorld w(cameras);
    ASSERT_TRUE(w.Start());
    EXPECT_TRUE(w.console.contains("The virtual camera 'Home' has no follow component"));
    // With a target present, the frames reach the point where the follow component would be fed,
    // and must pass over the missing one.
    w.Target();
    w.Frames(3);
    EXPECT_EQ(w.Live(), "Home");
    w.shared.Events.Push(CameraTransitionOutEvent{Camera::Home});
    w.Frame();
    EXPECT_FALSE(w.Camera("Home").active_self()) << "it still switches";
}

TEST(CameraCleanupSystem, EveryVirtualCameraGoesOff) {
    std::vector<RigCamera> cameras = HomeAndRun();
    // Two cameras start on, so switching off a single one would not be enough.
    cameras[1].Active = true;
    RigWorld w(cameras);
    ASSERT_TRUE(w.Start());
    plat::ecs::Systems cleanup(w.world, &w.shared);
    cleanup.add(std::make_shared<CameraCleanupSystem>());
    cleanup.inject();
    cleanup.init();
    // The cameras must be off by the end of init, before any run of either group.
    for (const char* name : {"Home", "InRun", "InRunToo", "Stumble"})
        EXPECT_FALSE(w.Camera(name).active_self()) << name;
    // With no transition event pushed, the manager must not switch anything back on, and the brain
    // drops its live camera in the camera phase.
    w.Frame();
    w.Frame();
    EXPECT_EQ(w.Live(), "none");
    cleanup.destroy();
}

}  // namespace
}  // namespace zarn::tubeway2::testing
