#include "services/attribution/user_attribution_providers.hpp"

#include "platform/engine/type_registry.hpp"
#include "services/attribution/attribution_sdk_configuration.hpp"
#include "services/attribution/attribution_sdk_provider.hpp"
#include "services/attribution/base_provider.hpp"
#include "services/attribution/provider_configuration.hpp"

namespace zarn::userattribution {

void RegisterProviders(ProviderRegistry& registry) {
    // One line per provider kind, in the order discovery tries them.
    registry.Add<AttributionSdkProvider>();
}

void RegisterConfigurationTypes(plat::TypeRegistry& registry) {
    registry.asset<ProviderConfiguration>("ProviderConfiguration");
    // One line per provider's configuration.
    registry.asset<AttributionSdkConfiguration, ProviderConfiguration>("AttributionSdkConfiguration");
}

}  // namespace zarn::userattribution
