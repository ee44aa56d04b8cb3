#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/tags/data_tag.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/testing/content_builder.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "presentation/camera/camera_manager_system.hpp"
#include "presentation/model/configs/camera_reference_config.hpp"

namespace zarn::tubeway2::testing {

// A virtual camera of a test rig.
struct RigCamera {
    std::string Name;
    common::DataTag Tag{};
    int Priority = 10;
    bool Active = false;
    bool Follow = true;
    bool Shake = true;
};

// A camera manager in a world of its own over a rig written in code: the brain and its output
// camera (tagged Main, priority 10) on the root, the given virtual cameras (each shake knows
// the tags 1 and 2 from a noise profile), a skyline camera (0.5, 0.25), an overlay camera of
// priority 5 and, when asked, an inactive debug collider camera. Every virtual camera blends in
// one second, linearly.
class RigWorld {
public:
    explicit RigWorld(std::vector<RigCamera> cameras, bool colliderCamera = true);
    ~RigWorld();

    // The manager's load and init; false when the load failed.
    bool Start();
    // One frame: the manager's run with the frame's events, then the engine's frame; the
    // frame's events are gone after it.
    void Frame(float dt = 0.1f);
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }

    plat::SceneObject& Camera(const std::string& name);
    // The live virtual camera's name, "none" without one.
    std::string Live();
    plat::ecs::Entity Target();
    plat::ecs::Entity EntityOf(const std::string& camera);

    plat::testing::LogCapture console;
    plat::testing::EngineHarness harness;
    plat::testing::ContentBuilder content;
    plat::ecs::World world;
    SharedData shared;
    CameraReferenceConfig config;
    std::shared_ptr<CameraManagerSystem> manager;
    std::unique_ptr<plat::ecs::Systems> group;
    // Pushed onto the bus at the start of each frame.
    std::vector<std::function<void(SharedData&)>> pushes;
};

}  // namespace zarn::tubeway2::testing
