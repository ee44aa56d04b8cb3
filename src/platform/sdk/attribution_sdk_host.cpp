/*
 * Starts the engine's SDK simulation with this host's settings, at most once per host.
 */
#include "platform/sdk/attribution_sdk_host.hpp"

#include "platform/sdk/attribution_sdk_sim.hpp"

namespace plat::sdk {

void AttributionSdkHost::awake() {
    if (started_ || !engine()) return;
    started_ = true;
    AttributionSdkSim::of(*engine()).start(settings);
}

}  // namespace plat::sdk
