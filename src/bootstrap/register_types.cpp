/*
 * Registers the EntryPointState enumeration and the Entrypoint component under the names that data
 * files use.
 */
#include "bootstrap/register_types.hpp"

#include "bootstrap/entrypoint.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::bootstrap {

void register_types(plat::TypeRegistry& registry) {
    registry.enumeration<EntryPointState>("EntryPointState");
    registry.component<Entrypoint>("Entrypoint");
}

}  // namespace zarn::tubeway2::bootstrap
