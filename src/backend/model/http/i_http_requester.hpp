#pragma once

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/net/http_request.hpp"
#include "platform/net/http_response.hpp"

namespace zarn::http {

// Where every backend call leaves the device.
class IHttpRequester {
public:
    virtual ~IHttpRequester() = default;

    // Completes with the response of whatever status; fails with TimeoutException,
    // OfflineException or NetworkException when the transport does (see HttpRequester).
    virtual plat::async::Task<plat::net::HttpResponse> Request(plat::net::HttpRequest request,
                                                               plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::http
