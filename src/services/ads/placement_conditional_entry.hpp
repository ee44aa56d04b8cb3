#pragma once

#include <string>

#include "platform/engine/type_registry.hpp"
#include "services/ads/client_capping_conditional.hpp"

namespace zarn::ads {

// The capping rule of one placement.
class PlacementConditionalEntry {
public:
    PlacementConditionalEntry() = default;
    PlacementConditionalEntry(std::string placement, ClientCappingConditional* conditional)
        : _placementName(std::move(placement)), _conditional(conditional) {}

    const std::string& PlacementName() const { return _placementName; }
    // May be null when the authored entry names no rule.
    ClientCappingConditional* Conditional() const { return _conditional; }

    static void reflect(plat::TypeBuilder<PlacementConditionalEntry>& t);

private:
    std::string _placementName;
    ClientCappingConditional* _conditional = nullptr;
};

}  // namespace zarn::ads
