/*
 * Registers the snapping fields that Snappable_Old inherits from its base under their own member
 * names, so reflection sees them on the legacy type too.
 */
#include "level/legacy/components/snappable_old.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

void Snappable_Old::reflect(plat::TypeBuilder<Snappable_Old>& t) {
    t.field("_snapX", &Snappable_Old::_snapX)
        .field("_snapY", &Snappable_Old::_snapY)
        .field("_snapZ", &Snappable_Old::_snapZ)
        .field("_halfSnapX", &Snappable_Old::_halfSnapX)
        .field("_snapHeight", &Snappable_Old::_snapHeight)
        .field("_snapDepth", &Snappable_Old::_snapDepth);
}

}  // namespace zarn::runner
