#include "services/ads/capped_ad_placement.hpp"

namespace zarn::ads {

bool IsPlacementCappedBy(std::string_view cappedAdPlacement, std::string_view placement) {
    if (cappedAdPlacement == NoneAdPlacementsCappedOption) return false;
    if (cappedAdPlacement == AllAdPlacementsCappedOption) return true;
    return cappedAdPlacement == placement;
}

}  // namespace zarn::ads
