/*
 * Loads the ads configuration from resources at first need and keeps it in one process-wide handle
 * for later calls. The handle is tried before each load, so a configuration that has been
 * destroyed is replaced rather than returned.
 */
#include "services/ads/ad_configuration.hpp"

#include "platform/assets/resources.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/type_registry.hpp"
#include "services/ads/ad_system_constants.hpp"

namespace zarn::ads {

namespace {
plat::Handle<AdConfiguration>& Active() {
    static plat::Handle<AdConfiguration> active;
    return active;
}
}  // namespace

AdConfiguration* AdConfiguration::ActiveConfiguration() {
    plat::Handle<AdConfiguration>& held = Active();
    if (AdConfiguration* configuration = held.try_get()) return configuration;
    AdConfiguration* loaded = LoadConfigurationFromResources();
    held = plat::Handle<AdConfiguration>(loaded);
    return loaded;
}

// Does not touch the held handle: calling this directly leaves what ActiveConfiguration returns
// unchanged.
AdConfiguration* AdConfiguration::LoadConfigurationFromResources() {
    return plat::Resources::load<AdConfiguration>(AdSystemConstants::AdConfigurationResourcesPath);
}

// A new setting must be registered here as well as declared, or the type's reflection does not
// know it.
void AdConfiguration::reflect(plat::TypeBuilder<AdConfiguration>& t) {
    t.field("_clientCappingConditionalList", &AdConfiguration::_clientCappingConditionalList)
        .field("_maxAdRequestRetries", &AdConfiguration::_maxAdRequestRetries);
}

}  // namespace zarn::ads
