#pragma once

#include "services/ads/ad_request.hpp"

namespace zarn::ads {

// A rewarded-ad load for a real ad network.
class MobileRewardedAdRequest : public AdRequest {
public:
    using AdRequest::AdRequest;
};

}  // namespace zarn::ads
