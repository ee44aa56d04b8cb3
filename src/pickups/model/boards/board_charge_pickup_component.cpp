/*
 * Describes the component's single field to the type registry, under the same name as the member.
 */
#include "pickups/model/boards/board_charge_pickup_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void BoardChargePickupComponent::reflect(plat::TypeBuilder<BoardChargePickupComponent>& t) {
    t.field("ChargeWorth", &BoardChargePickupComponent::ChargeWorth);
}

}  // namespace zarn::tubeway2
