/*
 * Registers the debug asset and component types under string names. Renaming a class does not
 * change its registered name.
 */
#include "debug/model/register_types.hpp"

#include "debug/model/configs/debug_config.hpp"
#include "debug/model/debug_collider_camera.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::debug_model {

void register_types(plat::TypeRegistry& registry) {
    registry.asset<DebugConfig>("DebugConfig");
    registry.component<DebugColliderCamera>("DebugColliderCamera");
}

}  // namespace zarn::tubeway2::debug_model
