#pragma once

#include <cstdint>
#include <memory>
#include <thread>

#include "platform/async/task.hpp"
#include "platform/net/curl_http_client.hpp"
#include "platform/net/http_request.hpp"
#include "platform/net/http_response.hpp"

namespace plat::net::detail {

struct CurlCore;

// The process's transfer thread: one libcurl multi handle (and so one connection cache) that
// every CurlHttpClient sends through. It lives while some client holds it. The thread waits on
// the transfers' sockets; a sender that finds the multi handle free starts its own transfer.
class CurlWorker {
public:
    // The running one, or a new one (with its thread) when there is none.
    static std::shared_ptr<CurlWorker> acquire();
    static bool running() noexcept;

    CurlWorker();
    // Ends every transfer still under way as canceled and stops the thread.
    ~CurlWorker();
    CurlWorker(const CurlWorker&) = delete;
    CurlWorker& operator=(const CurlWorker&) = delete;

    // Starts (or queues) a transfer for the client. done completes on the transfer thread, or on
    // the sender's when the transfer ends while it starts it (a refused option, a refused
    // connection). Returns its id.
    std::uint64_t start(std::uint64_t client, HttpRequest request, const CurlHttpClientSettings& settings,
                        async::TaskCompletionSource<HttpResponse> done);
    // Ends the transfer as canceled, unless it has ended already.
    void cancel(std::uint64_t transfer);
    // Ends every transfer of the client as canceled.
    void abandon(std::uint64_t client);

private:
    std::shared_ptr<CurlCore> core_;
    std::thread thread_;
};

}  // namespace plat::net::detail
