#include "services/ads/client_capping_conditional_list.hpp"

#include <typeinfo>
#include <utility>

#include "services/ads/concurrent_ring_buffer_exception.hpp"

namespace zarn::ads {

ClientCappingConditionalList::ClientCappingConditionalList(
    std::vector<PlacementConditionalEntry> placementConditionals,
    std::vector<ClientCappingConditional*> rewardedAdConditionals,
    std::vector<ClientCappingConditional*> interstitialConditionals)
    : _placementConditionals(std::move(placementConditionals)),
      _rewardedAdConditionals(std::move(rewardedAdConditionals)),
      _interstitialConditionals(std::move(interstitialConditionals)) {}

bool ClientCappingConditionalList::IsPlacementCapped(AdUnit unit, std::string_view placementName) const {
    if (const ClientCappingConditional* own = ConditionalForPlacement(placementName); own && own->IsPlacementCapped())
        return true;
    if (const auto* rules = ListFor(unit))
        for (const ClientCappingConditional* rule : *rules)
            if (rule && rule->IsPlacementCapped()) return true;
    return false;
}

ClientCappingConditional* ClientCappingConditionalList::ConditionalForPlacement(std::string_view placement) const {
    for (const PlacementConditionalEntry& entry : _placementConditionals)
        if (entry.PlacementName() == placement) return entry.Conditional();
    return nullptr;
}

bool ClientCappingConditionalList::ContainsEntryForPlacement(std::string_view placementName) const {
    return ConditionalForPlacement(placementName) != nullptr;
}

bool ClientCappingConditionalList::ContainsEntryForAdUnit(AdUnit unit, std::string_view conditionalTypeName) const {
    if (const auto* rules = ListFor(unit))
        for (const ClientCappingConditional* rule : *rules)
            if (rule && QualifiedTypeName(typeid(*rule)) == conditionalTypeName) return true;
    return false;
}

const std::vector<ClientCappingConditional*>* ClientCappingConditionalList::ListFor(AdUnit unit) const {
    switch (unit) {
        case AdUnit::RewardedAd: return &_rewardedAdConditionals;
        case AdUnit::Interstitial: return &_interstitialConditionals;
    }
    return nullptr;
}

std::string_view enum_name(ClientCappingConditionalList::AdUnit unit) {
    switch (unit) {
        case ClientCappingConditionalList::AdUnit::RewardedAd: return "RewardedAd";
        case ClientCappingConditionalList::AdUnit::Interstitial: return "Interstitial";
    }
    return {};
}

}  // namespace zarn::ads
