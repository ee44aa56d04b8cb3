/*
 * Registers a record type and a component with the engine's type registry, each under a text name,
 * and attaches the rule that checks the provider's content.
 */
#include "services/model/register_types.hpp"

#include "level/model/conversion/converted_provider_check.hpp"
#include "platform/engine/type_registry.hpp"
#include "services/model/ftue_analytics_component_provider.hpp"

namespace zarn::tubeway2::services_model {

void register_types(plat::TypeRegistry& registry) {
    registry.record<FTUEAnalyticsComponent>("FTUEAnalyticsComponent");
    // The rule is set on what component() returns for this one type, so FTUEAnalyticsComponent
    // above gets none here.
    registry.component<FTUEAnalyticsComponentProvider>("FTUEAnalyticsComponentProvider").content_rule =
        &CheckProviderIsConverted;
}

}  // namespace zarn::tubeway2::services_model
