/*
 * Registers the adapter as a record and the adapter list and configuration as assets. The names
 * are string literals, so renaming a C++ class leaves its registered name as it was.
 */
#include "services/ads/register_ad_configuration_types.hpp"

#include "platform/engine/type_registry.hpp"
#include "services/ads/ad_adapter.hpp"
#include "services/ads/ad_adapter_list.hpp"
#include "services/ads/ad_configuration.hpp"

namespace zarn::ads {

void RegisterAdConfigurationTypes(plat::TypeRegistry& registry) {
    registry.record<AdAdapter>("AdAdapter");
    registry.asset<AdAdapterList>("AdAdapterList");
    registry.asset<AdConfiguration>("AdConfiguration");
}

}  // namespace zarn::ads
