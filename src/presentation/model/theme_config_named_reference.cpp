/*
 * Exposes the name and theme reference of a named theme entry to the type registry under their
 * member names.
 */
#include "presentation/model/theme_config_named_reference.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void ThemeConfigNamedReference::reflect(plat::TypeBuilder<ThemeConfigNamedReference>& t) {
    t.field("Name", &ThemeConfigNamedReference::Name).field("Reference", &ThemeConfigNamedReference::Reference);
}

}  // namespace zarn::tubeway2
