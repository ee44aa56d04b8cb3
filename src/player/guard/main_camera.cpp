/*
 * Looks up the camera the guard code works with and converts between screen and world space to
 * find the height of its view's bottom edge.
 */
#include "player/guard/main_camera.hpp"

#include "core/tags/data_tags.hpp"
#include "platform/render/camera.hpp"

namespace zarn::tubeway2 {

plat::Camera* FindMainCamera(plat::ecs::Filter& cameras, plat::ecs::Pool<CameraComponent>& pool) {
    plat::Camera* main = nullptr;
    for (const plat::ecs::Entity e : cameras) {
        const CameraComponent& camera = pool.get(e);
        if (camera.Tag == common::DataTags::Camera::Main) main = camera.Camera.try_get();
    }
    return main;
}

float BottomEdgeHeight(const plat::Camera& camera, const plat::Vec3& position, float depth) {
    // Only x survives from the projection: y becomes 0, the bottom edge, and depth replaces the
    // projected z.
    const plat::Vec3 screen = camera.world_to_screen_point(position);
    return camera.screen_to_world_point(plat::Vec3(screen.x, 0.0f, depth)).y;
}

}  // namespace zarn::tubeway2
