/*
 * Binds the key and secret members to the field names "APIKey" and "APISecret" for the type
 * builder.
 */
#include "services/attribution/attribution_sdk_configuration.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::userattribution {

void AttributionSdkConfiguration::reflect(plat::TypeBuilder<AttributionSdkConfiguration>& t) {
    t.field("APIKey", &AttributionSdkConfiguration::APIKey).field("APISecret", &AttributionSdkConfiguration::APISecret);
}

}  // namespace zarn::userattribution
