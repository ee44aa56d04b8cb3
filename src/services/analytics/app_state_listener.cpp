/*
 * Builds the listener's host object in the current engine. The caller gets a reference, not
 * ownership: the object goes with the engine.
 */
#include "services/analytics/app_state_listener.hpp"

#include "platform/engine/engine.hpp"

namespace zarn::analytics {

AppStateListener& AppStateListener::Create() {
    plat::Engine& engine = plat::Engine::current();
    plat::SceneObject& object = engine.create_object(ObjectName);
    object.set_hide_flags(plat::HideFlags::Hidden | plat::HideFlags::NotSaved);
    engine.scenes().dont_destroy_on_load(object);
    return object.add_component<AppStateListener>();
}

}  // namespace zarn::analytics
