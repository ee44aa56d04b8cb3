/*
 * Describes the simulated ads' configuration to the type registry: its fields by name, the two
 * request records it holds, and the asset type itself with AdConfiguration as its base.
 */
#include "services/ads/editor_ad_configuration.hpp"

#include "platform/engine/type_registry.hpp"
#include "services/ads/register_ad_configuration_types.hpp"
#include "services/ads/register_ad_types.hpp"

namespace zarn::ads {

void EditorAdConfiguration::reflect(plat::TypeBuilder<EditorAdConfiguration>& t) {
    // The names are strings apart from the members, so renaming a member does not change the name
    // its field is registered under.
    t.field("_rewardedAdRequestConfig", &EditorAdConfiguration::_rewardedAdRequestConfig)
        .field("_interstitialRequestConfig", &EditorAdConfiguration::_interstitialRequestConfig)
        .field("_editorAdCanvasSortOrder", &EditorAdConfiguration::_editorAdCanvasSortOrder);
}

void RegisterEditorAdTypes(plat::TypeRegistry& registry) {
    RegisterAdRecordTypes(registry);
    RegisterAdConfigurationTypes(registry);
    registry.record<RewardedAdRequestConfiguration>("RewardedAdRequestConfiguration");
    registry.record<InterstitialRequestConfiguration>("InterstitialRequestConfiguration");
    registry.asset<EditorAdConfiguration, AdConfiguration>("EditorAdConfiguration");
}

}  // namespace zarn::ads
