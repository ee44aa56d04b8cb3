#include "services/ads/base_ad_service.hpp"

namespace zarn::ads {

void BaseAdService::OnStartRequest(AdRequest& /*request*/) {}

bool BaseAdService::IsRequestCompleted(AdRequest& /*request*/) { return true; }

}  // namespace zarn::ads
