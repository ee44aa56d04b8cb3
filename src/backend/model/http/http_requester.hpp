#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "backend/model/http/i_http_requester.hpp"
#include "core/log/log.hpp"
#include "platform/base/time.hpp"
#include "platform/net/http_client.hpp"

namespace zarn::http {

// Sends requests with at most Concurrency of them in flight and a time limit on each, and turns
// the client's transport failures into TimeoutException, OfflineException and NetworkException.
// Status codes are the callers' to judge. Logs name a request by its loggable URI and never hold
// a header or a body.
class HttpRequester final : public IHttpRequester {
public:
    struct Configuration {
        static constexpr plat::Duration DefaultTimeout = std::chrono::seconds(5);
        static constexpr std::int32_t DefaultConcurrency = 4;
        // A new configuration holding the defaults.
        static std::shared_ptr<Configuration> Default();

        plat::Duration Timeout = DefaultTimeout;
        std::int32_t Concurrency = DefaultConcurrency;
    };

    // Without a client: a new one from HttpProxySupport::GetHttpClient. Without a configuration:
    // the defaults. A null client becomes such a new one. A null configuration throws
    // ArgumentNullException("config"); a Timeout or Concurrency of 0 or less throws
    // ArgumentOutOfRangeException("config.Timeout" / "config.Concurrency").
    explicit HttpRequester(common::Log log);
    HttpRequester(common::Log log, std::shared_ptr<const Configuration> config);
    HttpRequester(common::Log log, std::shared_ptr<plat::net::IHttpClient> client);
    HttpRequester(common::Log log, std::shared_ptr<plat::net::IHttpClient> client,
                  std::shared_ptr<const Configuration> config);

    // Waits for a slot as long as the token allows (the time limit starts once it has one), then
    // sends under the token and the time limit. Requests under way keep what they use alive, so
    // the requester may go before they end.
    plat::async::Task<plat::net::HttpResponse> Request(plat::net::HttpRequest request,
                                                       plat::async::CancellationToken token) override;

private:
    struct Core;
    static plat::async::Task<plat::net::HttpResponse> Send(std::shared_ptr<Core> core, plat::net::HttpRequest request,
                                                           plat::async::CancellationToken token);

    std::shared_ptr<Core> _core;
};

}  // namespace zarn::http
