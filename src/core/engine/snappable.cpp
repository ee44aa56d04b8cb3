/*
 * Registers Snappable's six settings with the type builder under string names; a field added to
 * the class must be listed here to be registered.
 */
#include "core/engine/snappable.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::common {

void Snappable::reflect(plat::TypeBuilder<Snappable>& t) {
    t.field("_snapX", &Snappable::_snapX)
        .field("_snapY", &Snappable::_snapY)
        .field("_snapZ", &Snappable::_snapZ)
        .field("_halfSnapX", &Snappable::_halfSnapX)
        .field("_snapHeight", &Snappable::_snapHeight)
        .field("_snapDepth", &Snappable::_snapDepth);
}

}  // namespace zarn::common
