/*
 * Adds one analytics system to table H unconditionally and one to table R only when a ReviveConfig
 * exists.
 */
#include "services/services_wiring.hpp"

#include <memory>

#include "services/analytics/in_run_analytics_system.hpp"
#include "services/analytics/ui_analytics_system.hpp"

namespace zarn::tubeway2 {

void WireServices(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    const GameReferences& references = context.References;
    wiring.Add(H, "17", std::make_shared<UIAnalyticsSystem>());
    // The lambda delays the dereference of ReviveConfig; a ready-made system as the argument would
    // read through the null pointer before the condition could matter.
    wiring.AddIf(R, "76", references.ReviveConfig != nullptr,
                 [&] { return std::make_shared<InRunAnalyticsSystem>(*references.ReviveConfig); });
}

}  // namespace zarn::tubeway2
