#pragma once

#include <string>
#include <type_traits>

#include "services/ads/base_service_request.hpp"
#include "services/ads/native_service_response.hpp"

namespace zarn::ads {

// What a bridge hands over to native code.
class INativeBridgeRequest {
public:
    virtual ~INativeBridgeRequest() = default;
    // Hands the request to native code together with the name of the scene object that is to
    // receive the answer (through its OnActionComplete).
    virtual void Execute(const std::string& bridgeObjectName) = 0;
};

// A request to a native plugin that answers with a JSON message.
template <class TResponse>
class NativeServiceRequest : public BaseServiceRequest<TResponse>, public INativeBridgeRequest {
    static_assert(std::is_base_of_v<NativeServiceResponse, TResponse>,
                  "a native request's answer is a NativeServiceResponse");

public:
    using BaseServiceRequest<TResponse>::BaseServiceRequest;
};

}  // namespace zarn::ads
