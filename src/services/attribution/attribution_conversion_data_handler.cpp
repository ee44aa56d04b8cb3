/*
 * Registers this component with the engine's attribution SDK as its conversion-value receiver on
 * waking; without an engine it does nothing.
 */
#include "services/attribution/attribution_conversion_data_handler.hpp"

#include "platform/engine/engine.hpp"
#include "platform/sdk/attribution_sdk_sim.hpp"

namespace zarn::userattribution {

void AttributionConversionDataHandler::awake() {
    if (plat::Engine* engine = this->engine())
        plat::sdk::AttributionSdkSim::of(*engine).set_conversion_value_receiver(*this);
}

}  // namespace zarn::userattribution
