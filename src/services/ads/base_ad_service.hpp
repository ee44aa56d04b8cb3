#pragma once

#include "services/ads/ad_request.hpp"
#include "services/ads/base_service.hpp"
#include "services/common/instance_registry.hpp"

namespace zarn::ads {

// The request service of ad loads. Its requests succeed on the first poll; a provider's
// service asks its network instead. Discovery keeps only a service whose IsValidInstance is true.
class BaseAdService : public BaseService<AdRequest, AdResponse>, public common::IInstanceValidator {
public:
    void OnStartRequest(AdRequest& request) override;
    bool IsRequestCompleted(AdRequest& request) override;
};

// The framework's own rewarded service: never valid, so a provider brings the one that is.
class BaseRewardedAdService : public BaseAdService {
public:
    bool IsValidInstance() const override { return false; }
};

// The framework's own interstitial service: never valid, so a provider brings the one that is.
class BaseInterstitialAdService : public BaseAdService {
public:
    bool IsValidInstance() const override { return false; }
};

}  // namespace zarn::ads
