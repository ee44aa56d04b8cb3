/*
 * Finds the camera objects through the current engine and converts them into entities of the
 * injected world, at most once per system instance.
 */
#include "bootstrap/scene_cameras_stand_in_system.hpp"

#include <exception>

#include "level/model/conversion/convert_to_entity.hpp"
#include "platform/engine/engine.hpp"
#include "presentation/model/camera/camera_component.hpp"

namespace zarn::tubeway2 {

SceneCamerasStandInSystem::SceneCamerasStandInSystem(common::Log log) : _log(std::move(log)) {}

void SceneCamerasStandInSystem::init(plat::ecs::Systems&) {
    // The cameras live for the whole process: converting them again would double them.
    if (_converted) return;
    // Set before the engine lookup, so neither a lack of an engine nor a failed conversion is
    // retried by a later init.
    _converted = true;
    plat::Engine* engine = plat::Engine::try_current();
    if (!engine) return;
    for (const ConvertToEntity* convert : engine->find_objects_of_type<ConvertToEntity>()) {
        if (!convert->get_component<CameraComponentMonoProvider>()) continue;
        // Caught inside the loop, so one failing camera does not keep the others from being
        // converted.
        try {
            convert->Convert(*_world, nullptr);
        } catch (...) {
            _log.ErrorFormat("The camera '{0}' could not be converted", convert->owner().name());
            _log.Exception(std::current_exception());
        }
    }
}

}  // namespace zarn::tubeway2
