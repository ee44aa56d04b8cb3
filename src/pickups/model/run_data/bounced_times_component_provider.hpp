/*
 * Lets a level object carry a BouncedTimesComponent, with MonoProvider's behaviour taken over
 * unchanged.
 */
#pragma once

#include "level/model/conversion/mono_provider.hpp"
#include "pickups/model/run_data/bounced_times_component.hpp"

namespace zarn::tubeway2 {

class BouncedTimesComponentProvider final : public MonoProvider<BouncedTimesComponent> {};

}  // namespace zarn::tubeway2
