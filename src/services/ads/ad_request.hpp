/*
 * Adds a placement and a request type to the callback, token source and retry handling of
 * BaseServiceRequest. AdRequestManager takes these requests by shared pointer and queues them on
 * the service for their ad kind.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "services/ads/base_service_request.hpp"

namespace zarn::ads {

// A request to load an ad for a placement.
class AdRequest : public BaseServiceRequest<AdResponse> {
public:
    AdRequest(std::string placementName, Callback callback, TokenSource tokenSource, RequestType requestType)
        : BaseServiceRequest(std::move(callback), std::move(tokenSource)),
          Placement(std::move(placementName)),
          _requestType(requestType) {}
    // Sets retries and timeout explicitly; the shorter constructor leaves both to the base class.
    AdRequest(std::string placementName, Callback callback, TokenSource tokenSource, std::int32_t retries,
              std::int32_t timeout, RequestType requestType)
        : BaseServiceRequest(std::move(callback), std::move(tokenSource), retries, timeout),
          Placement(std::move(placementName)),
          _requestType(requestType) {}

    RequestType GetRequestType() const { return _requestType; }

    // The placement's name.
    std::string Placement;

protected:
    // Both constructors overwrite this default.
    RequestType _requestType = RequestType::Single;
};

}  // namespace zarn::ads
