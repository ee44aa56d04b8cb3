/*
 * Checks that cameras placed in a scene become camera entities when the start state begins. The
 * test builds scene objects with converters, starts the group twice and then looks at the world
 * and the captured log. One object converts, one has a broken component list and one has no camera
 * at all, so a single camera entity is the right result.
 */
#include "bootstrap/scene_cameras_stand_in_system.hpp"

#include <gtest/gtest.h>

#include "bootstrap/model/shared_data.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "level/model/conversion/convert_to_entity.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/engine/engine.hpp"
#include "platform/render/camera.hpp"
#include "platform/testing/log_capture.hpp"
#include "presentation/model/camera/camera_component.hpp"

namespace zarn::tubeway2 {
namespace {

TEST(SceneCamerasStandInSystem, TheScenesCamerasBecomeCameraEntitiesOnce) {
    plat::Engine engine;
    plat::testing::LogCapture log;
    plat::SceneObject& object = engine.create_object("MainCamera");
    plat::Camera& camera = object.add_component<plat::Camera>();
    auto& provider = object.add_component<CameraComponentMonoProvider>();
    provider.Value().Camera = camera;
    provider.Value().Tag = common::DataTags::Camera::Main;
    object.add_component<ConvertToEntity>().LoadComponents(false);
    // A converter with a broken list is reported, and the others still convert.
    plat::SceneObject& broken = engine.create_object("BrokenCamera");
    broken.add_component<CameraComponentMonoProvider>();
    // The empty entry added here is what breaks the list. The error has to stay with this object
    // and name it in the log.
    broken.add_component<ConvertToEntity>().ConvertToEntityComps.emplace_back();
    // A converter without a camera provider must not lead to a camera entity, or the count below
    // would be 2.
    engine.create_object("Prop").add_component<ConvertToEntity>();

    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems group(world, &shared);
    group.add(std::make_shared<SceneCamerasStandInSystem>(common::Logs::Game()));
    group.inject();
    group.init();
    // Init on the same group again meets objects that have been handled already, so the count must
    // not grow.
    group.init();  // the start state entered again

    plat::ecs::Pool<CameraComponent>& cameras = world.pool<CameraComponent>();
    ASSERT_EQ(cameras.count(), 1) << "one entity for the one camera, however often the state starts";
    const plat::ecs::Entity e = world.filter(plat::ecs::Mask().inc<CameraComponent>()).first();
    // The addresses are compared: the entity has to refer to the camera in the scene itself and
    // not to a copy.
    EXPECT_EQ(cameras.get(e).Camera.try_get(), &camera);
    EXPECT_EQ(cameras.get(e).Tag, common::DataTags::Camera::Main);
    EXPECT_TRUE(log.contains("The camera 'BrokenCamera' could not be converted"));
}

}  // namespace
}  // namespace zarn::tubeway2
