#include "services/attribution/user_attribution_providers.hpp"

#include "platform/engine/type_registry.hpp"
#include "services/attribution/base_provider.hpp"
#include "services/attribution/provider_configuration.hpp"

namespace zarn::userattribution {

void RegisterProviders(ProviderRegistry& registry) {
    // One line per provider kind, in the order discovery tries them.
    (void)registry;
}

void RegisterConfigurationTypes(plat::TypeRegistry& registry) {
    registry.asset<ProviderConfiguration>("ProviderConfiguration");
    // One line per provider's configuration, e.g.
    // registry.asset<MyConfiguration, ProviderConfiguration>("MyConfiguration");
}

}  // namespace zarn::userattribution
