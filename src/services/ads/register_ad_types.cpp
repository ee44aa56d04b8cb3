/*
 * Makes the authored ad types known to the type registry and describes their fields to it.
 * RegisterAdRecordTypes enters the types by name; the reflect functions below pair each field's
 * name with a member pointer. Both kinds of name are literals, so renaming a class or member in
 * C++ does not change the name the registry sees.
 */
#include "services/ads/register_ad_types.hpp"

#include "platform/assets/asset_ref.hpp"
#include "platform/engine/type_registry.hpp"
#include "services/ads/client_capping_conditional.hpp"
#include "services/ads/client_capping_conditional_list.hpp"
#include "services/ads/custom_user_data_property.hpp"
#include "services/ads/placement.hpp"
#include "services/ads/placement_conditional_entry.hpp"
#include "services/ads/user_data_set.hpp"

namespace zarn::ads {

// UserDataSet derives from plat::Asset and so is entered as an asset; Placement and
// PlacementConditionalEntry are plain value classes and are entered as records.
void RegisterAdRecordTypes(plat::TypeRegistry& registry) {
    registry.record<CustomUserDataProperty>("CustomUserDataProperty");
    registry.record<Placement>("Placement");
    registry.asset<ClientCappingConditional>("ClientCappingConditional");
    registry.record<PlacementConditionalEntry>("PlacementConditionalEntry");
    registry.record<ClientCappingConditionalList>("ClientCappingConditionalList");
    registry.asset<UserDataSet>("UserDataSet");
}

void CustomUserDataProperty::reflect(plat::TypeBuilder<CustomUserDataProperty>& t) {
    t.field("_key", &CustomUserDataProperty::_key).field("_value", &CustomUserDataProperty::_value);
}

// As a static member, reflect may take pointers to the private fields, which have no setters of
// their own.
void Placement::reflect(plat::TypeBuilder<Placement>& t) {
    t.field("_placementName", &Placement::_placementName)
        .field("_rewardAmount", &Placement::_rewardAmount)
        .field("_rewardName", &Placement::_rewardName);
}

// _conditional is a raw pointer that the entry refers to but does not own, and it is null by
// default, so readers of Conditional() have to check it.
void PlacementConditionalEntry::reflect(plat::TypeBuilder<PlacementConditionalEntry>& t) {
    t.field("_placementName", &PlacementConditionalEntry::_placementName)
        .field("_conditional", &PlacementConditionalEntry::_conditional);
}

void ClientCappingConditionalList::reflect(plat::TypeBuilder<ClientCappingConditionalList>& t) {
    t.field("_placementConditionals", &ClientCappingConditionalList::_placementConditionals)
        .field("_rewardedAdConditionals", &ClientCappingConditionalList::_rewardedAdConditionals)
        .field("_interstitialConditionals", &ClientCappingConditionalList::_interstitialConditionals);
}

// _data is left out on purpose of its role: Data() derives it from these fields on first use. A
// field changed after that call no longer reaches the cached data.
void UserDataSet::reflect(plat::TypeBuilder<UserDataSet>& t) {
    t.field("_name", &UserDataSet::_name)
        .field("_level", &UserDataSet::_level)
        .field("_age", &UserDataSet::_age)
        .field("_consent", &UserDataSet::_consent)
        .field("_numberOfIAPs", &UserDataSet::_numberOfIAPs)
        .field("_customProperties", &UserDataSet::_customProperties);
}

}  // namespace zarn::ads
