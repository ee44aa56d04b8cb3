/*
 * Registers the bounce counter's single value with the engine's type registry under the name
 * "BouncedTimes".
 */
#include "pickups/model/run_data/bounced_times_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void BouncedTimesComponent::reflect(plat::TypeBuilder<BouncedTimesComponent>& t) {
    t.field("BouncedTimes", &BouncedTimesComponent::BouncedTimes);
}

}  // namespace zarn::tubeway2
