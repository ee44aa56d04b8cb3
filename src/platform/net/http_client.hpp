#pragma once

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/net/http_request.hpp"
#include "platform/net/http_response.hpp"

namespace plat::net {

// Sends requests. Thread-safe: any thread may send, and many requests may be under way at once.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // The task ends once the whole response, of whatever status, has been read into memory, so a
    // time limit on the token covers the connection, the header and the body. It fails with
    //   - OperationCanceledException when the token is canceled (before or while under way);
    //   - HttpRequestError around a TransportError when the transport fails (never a short body
    //     passed off as a response);
    //   - ArgumentException for a request check_request() refuses.
    // An awaiter resumes under the usual rule: in its own context when it had one.
    virtual async::Task<HttpResponse> send(HttpRequest request, async::CancellationToken token = {}) = 0;
};

}  // namespace plat::net
