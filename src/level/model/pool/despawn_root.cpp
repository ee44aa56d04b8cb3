/*
 * Registers the single flag of the despawn marker with the type registry.
 */
#include "level/model/pool/despawn_root.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void DespawnRoot::reflect(plat::TypeBuilder<DespawnRoot>& t) { t.field("UseParentRoot", &DespawnRoot::UseParentRoot); }

}  // namespace zarn::tubeway2
