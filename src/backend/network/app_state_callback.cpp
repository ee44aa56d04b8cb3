/*
 * Builds the object that carries the component: create, hide, keep across scene loads, then
 * attach. Each call makes another object, so a second call adds a second source of notices.
 */
#include "backend/network/app_state_callback.hpp"

#include "platform/engine/engine.hpp"

namespace zarn::network::connection {

AppStateCallback& AppStateCallback::Create() {
    plat::Engine& engine = plat::Engine::current();
    plat::SceneObject& object = engine.create_object(ObjectName);
    object.set_hide_flags(plat::HideFlags::Hidden);
    engine.scenes().dont_destroy_on_load(object);
    return object.add_component<AppStateCallback>();
}

}  // namespace zarn::network::connection
