/*
 * Registers the stomp counter's single value with the engine's type registry under the name
 * "StompedTimes".
 */
#include "pickups/model/run_data/stomped_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void StompedComponent::reflect(plat::TypeBuilder<StompedComponent>& t) {
    t.field("StompedTimes", &StompedComponent::StompedTimes);
}

}  // namespace zarn::tubeway2
