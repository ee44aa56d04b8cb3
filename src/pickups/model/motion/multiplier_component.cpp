/*
 * Describes the multiplier to the type registry; MultiplierComponentProvider overwrites the
 * authored value during conversion.
 */
#include "pickups/model/motion/multiplier_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void MultiplierComponent::reflect(plat::TypeBuilder<MultiplierComponent>& t) {
    t.field("Multiplier", &MultiplierComponent::Multiplier);
}

}  // namespace zarn::tubeway2
