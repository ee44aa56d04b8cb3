/*
 * Registers both tags of an OverrideTag as reflected fields, under their member names.
 */
#include "platform/engine/type_registry.hpp"
#include "presentation/model/events/timeline_event.hpp"

namespace zarn::tubeway2 {

void OverrideTag::reflect(plat::TypeBuilder<OverrideTag>& t) {
    t.field("Base", &OverrideTag::Base).field("Override", &OverrideTag::Override);
}

}  // namespace zarn::tubeway2
