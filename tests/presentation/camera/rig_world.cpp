/*
 * Builds a complete camera rig as a template asset, with a camera manager in a system group of its
 * own, and steps the two together for the tests. The constructor only writes the assets and wires
 * the group; Start loads the rig and initialises the group, and has to succeed before the lookups
 * that go through the manager. Each Frame then runs the systems on the shared events, clears those
 * and lets the engine and its brain run.
 */
#include "presentation/camera/rig_world.hpp"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

#include "core/ecs/ecs_systems_extensions.hpp"
#include "core/log/logs.hpp"
#include "core/register_types.hpp"
#include "debug/model/register_types.hpp"
#include "level/model/register_types.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/camrig/register_types.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/render/register_types.hpp"
#include "presentation/model/register_types.hpp"
#include "presentation/register_types.hpp"

namespace zarn::tubeway2::testing {

namespace {

plat::testing::HarnessOptions Options() {
    plat::testing::HarnessOptions options;
    // The rig is created from component names in JSON, so the types it names must be registered
    // with the engine first.
    options.register_types = [](plat::TypeRegistry& r) {
        plat::register_anim_types(r);
        plat::register_render_types(r);
        plat::register_camrig_types(r);
        common::register_types(r);
        level_model::register_types(r);
        debug_model::register_types(r);
        presentation_model::register_types(r);
        presentation::register_types(r);
    };
    return options;
}

std::string Id(int id) { return std::to_string(id); }

}  // namespace

RigWorld::RigWorld(std::vector<RigCamera> cameras, bool colliderCamera)
    : harness(Options()), content(harness.catalog()) {
    using plat::testing::ObjectNode;
    const std::string noise = content.asset(
        "NoiseProfile", "Wobble",
        R"({"position": {"x": [{"frequency": 1, "amplitude": 1}]}, "orientation": {"z": [{"frequency": 1, "amplitude": 5}]}})");
    // Both kinds share one noise profile. Their longest axes are 1 s and 3 s, and the first kind's
    // frequency gain of 2 makes its noise clock run at double speed; the shake tests count on
    // these numbers.
    const std::string shakes = R"({"NoiseDatas": [{"Name": "One", "Tag": 1, "PerlinNoiseProfile": {"asset": ")" +
                               noise +
                               R"("}, "DurationX": 0.5, "DurationY": 1, "DurationZ": 0.2, "FrequencyGain": 2},
        {"Name": "Two", "Tag": 2, "PerlinNoiseProfile": {"asset": ")" +
                               noise + R"("}, "DurationX": 3, "DurationY": 3, "DurationZ": 3}]})";
    // A straight line from 0 to 1 over one second, so a blend between two cameras lasts for
    // several test frames.
    const std::string linear = R"({"time": 1, "curve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}})";
    // Component ids are what the "ref" entries point at and must be unique within the template: 2
    // to 6 on the root, 51 to 53 and 61 to 63 on its children, and from 101 up for the virtual
    // cameras.
    ObjectNode root("Rig");
    root.component("Camera", R"({"main": true})", 2)
        .component("CameraData", "{}", 3)
        .component("CameraBrain", R"({"outputCamera": {"ref": 2}, "defaultBlend": )" + linear + "}", 4)
        .component("Animator", "{}", 5)
        .component(
            "CameraComponentMonoProvider",
            R"({"value": {"Camera": {"ref": 2}, "CameraData": {"ref": 3}, "Priority": 10, "Tag": "0x1DF29318"}})", 6)
        .component("ConvertToEntity", R"({"ConvertToEntityComps": [{"ref": 6}]})");
    int id = 100;
    for (const RigCamera& c : cameras) {
        ObjectNode v(c.Name);
        // Two ids are taken for each camera, even if it has no follow component: the first gets
        // 101 and 102, the second 103 and 104.
        const int camera = ++id, follow = ++id;
        v.active(c.Active).component("VirtualCamera", R"({"priority": )" + Id(c.Priority) + "}", camera);
        if (c.Follow) v.component("TubewayFollowCamera", R"({"PositionOffset": [0, 3, -6]})", follow);
        if (c.Shake) v.component("TubewayCameraShake", shakes);
        // Without a follow component the reference is written as null, since the id was never
        // given to anything. The parentheses keep the conditional from taking in the rest of the
        // concatenation.
        v.component("VirtualCameraSettings", R"({"VirtualCamera": {"ref": )" + Id(camera) +
                                                 R"(}, "FollowComponent": )" +
                                                 (c.Follow ? R"({"ref": )" + Id(follow) + "}" : "null") +
                                                 R"(, "Tag": )" + Id(static_cast<std::int32_t>(c.Tag)) + "}");
        root.child(std::move(v));
    }
    root.child(
        ObjectNode("Skyline")
            .component("Camera", "{}", 51)
            .component("CameraData", "{}", 52)
            .component(
                "SkylineCameraComponentProvider",
                R"({"value": {"Camera": {"ref": 51}, "CameraData": {"ref": 52}, "XMultiplier": 0.5, "YMultiplier": 0.25}})",
                53)
            .component("ConvertToEntity", R"({"ConvertToEntityComps": [{"ref": 53}]})"));
    root.child(ObjectNode("Overlay")
                   .component("Camera", "{}", 61)
                   .component("CameraData", "{}", 62)
                   .component("CameraComponentMonoProvider",
                              R"({"value": {"Camera": {"ref": 61}, "CameraData": {"ref": 62}, "Priority": 5}})", 63)
                   .component("ConvertToEntity", R"({"ConvertToEntityComps": [{"ref": 63}]})"));
    // Starts inactive and has no provider, so it never becomes a camera entity.
    if (colliderCamera)
        root.child(ObjectNode("Colliders").active(false).component("Camera").component("DebugColliderCamera"));
    config.CameraRigBrain = plat::ComponentAssetRef<plat::CameraBrain>(content.template_asset(root));
    shared.Debug = std::make_shared<DebugSettings>();
    manager = std::make_shared<CameraManagerSystem>(common::Logs::Default(), config);
    // The group keeps a pointer to the shared state, so tests change that state in place.
    group = std::make_unique<plat::ecs::Systems>(world, &shared);
    group->add(manager);
    group->inject();
}

// Runs while the members are still alive, so the systems can take leave of the world and the
// engine.
RigWorld::~RigWorld() { group->destroy(); }

bool RigWorld::Start() {
    // Loading comes before init, as init works with the rig that the load has instantiated.
    auto load = common::EcsSystemsExtensions::Load(*group);
    if (!harness.complete(load)) return false;
    if (load.is_faulted()) {
        try {
            std::rethrow_exception(load.exception());
        } catch (const std::exception& e) {
            // Adds the reason to the test's output; the false returned below lets the caller's
            // ASSERT_TRUE stop the test.
            ADD_FAILURE() << "the rig did not load: " << e.what();
        }
        return false;
    }
    group->init();
    return true;
}

void RigWorld::Frame(float dt) {
    // The pushes are repeated every frame, ahead of the run, because the queues are emptied after
    // it.
    for (const auto& push : pushes) push(shared);
    shared.Time.Delta = dt;
    group->run();
    shared.Events.ResetAll();
    shared.TimelineEvents.ResetAll();
    // Last on purpose: the brain evaluates the cameras the systems have just switched and fed, and
    // the manager sees the outcome in the next frame.
    harness.frame(dt);
}

plat::SceneObject& RigWorld::Camera(const std::string& name) {
    // Searches below the rig's root and also finds inactive objects. A wrong name throws at once
    // instead of handing back a null reference.
    plat::Transform* t = manager->Rig()->transform().find(name);
    if (!t) throw std::runtime_error("the rig has no camera " + name);
    return t->owner();
}

plat::ecs::Entity RigWorld::Target() {
    const plat::ecs::Entity e = world.new_entity();
    // The target is a plain object outside the rig, which tests move through the component's
    // Transform.
    world.pool<CameraTargetComponent>().add(e).Transform = harness.engine().create_object("Player").transform();
    return e;
}

plat::ecs::Entity RigWorld::EntityOf(const std::string& camera) {
    auto& pool = world.pool<VirtualCameraComponent>();
    // Compares the names of the owning objects, as the entities carry none; kNoEntity means that
    // no such camera is registered.
    for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<VirtualCameraComponent>()))
        if (pool.get(e).VirtualCamera->owner().name() == camera) return e;
    return plat::ecs::kNoEntity;
}

std::string RigWorld::Live() {
    const plat::VirtualCamera* v = manager->Brain()->active_virtual_camera();
    return v ? v->owner().name() : "none";
}

}  // namespace zarn::tubeway2::testing
