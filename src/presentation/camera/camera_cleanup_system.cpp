/*
 * Switches off the owner of every registered virtual camera once, at init, passing over cameras
 * that are gone.
 */
#include "presentation/camera/camera_cleanup_system.hpp"

namespace zarn::tubeway2 {

void CameraCleanupSystem::init(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _cameras)
        if (plat::VirtualCamera* camera = _pool->get(e).VirtualCamera.try_get()) camera->owner().set_active(false);
}

}  // namespace zarn::tubeway2
