/*
 * Lets a level object carry a StompedComponent, with MonoProvider's behaviour taken over
 * unchanged.
 */
#pragma once

#include "level/model/conversion/mono_provider.hpp"
#include "pickups/model/run_data/stomped_component.hpp"

namespace zarn::tubeway2 {

class StompedComponentProvider final : public MonoProvider<StompedComponent> {};

}  // namespace zarn::tubeway2
