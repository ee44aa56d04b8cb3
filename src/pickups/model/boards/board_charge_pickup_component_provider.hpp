/*
 * Ties the charge component to the generic provider base, adding no behaviour of its own.
 */
#pragma once

#include "level/model/conversion/mono_provider.hpp"
#include "pickups/model/boards/board_charge_pickup_component.hpp"

namespace zarn::tubeway2 {

class BoardChargePickupComponentProvider final : public MonoProvider<BoardChargePickupComponent> {};

}  // namespace zarn::tubeway2
