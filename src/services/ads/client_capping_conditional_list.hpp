#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/type_registry.hpp"
#include "services/ads/client_capping_conditional.hpp"
#include "services/ads/placement_conditional_entry.hpp"

namespace zarn::ads {

// The client-side capping rules: one per placement, and lists per ad unit. Missing (null)
// rules in an authored list never cap.
class ClientCappingConditionalList {
public:
    enum class AdUnit : std::int32_t { RewardedAd = 0, Interstitial = 1 };

    ClientCappingConditionalList() = default;
    ClientCappingConditionalList(std::vector<PlacementConditionalEntry> placementConditionals,
                                 std::vector<ClientCappingConditional*> rewardedAdConditionals,
                                 std::vector<ClientCappingConditional*> interstitialConditionals);

    // The placement's own rule first, then the unit's rules in order; stops at the first that caps.
    bool IsPlacementCapped(AdUnit unit, std::string_view placementName) const;
    // The rule of the first entry for that placement name; null when there is none.
    ClientCappingConditional* ConditionalForPlacement(std::string_view placement) const;
    bool ContainsEntryForPlacement(std::string_view placementName) const;
    // The unit's list holds a rule whose type's qualified name ("zarn::ads::DailyLimit") is the given one.
    bool ContainsEntryForAdUnit(AdUnit unit, std::string_view conditionalTypeName) const;

    static void reflect(plat::TypeBuilder<ClientCappingConditionalList>& t);

private:
    const std::vector<ClientCappingConditional*>* ListFor(AdUnit unit) const;

    std::vector<PlacementConditionalEntry> _placementConditionals;
    std::vector<ClientCappingConditional*> _rewardedAdConditionals;
    std::vector<ClientCappingConditional*> _interstitialConditionals;
};

std::string_view enum_name(ClientCappingConditionalList::AdUnit unit);

}  // namespace zarn::ads
