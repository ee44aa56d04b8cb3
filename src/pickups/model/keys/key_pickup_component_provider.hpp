/*
 * Provides the key component through MonoProvider, adding nothing to the inherited conversion.
 */
#pragma once

#include "level/model/conversion/mono_provider.hpp"
#include "pickups/model/keys/key_pickup_component.hpp"

namespace zarn::tubeway2 {

class KeyPickupComponentProvider final : public MonoProvider<KeyPickupComponent> {};

}  // namespace zarn::tubeway2
