#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>

#include "platform/net/http_client.hpp"

namespace plat::net {

namespace detail {
class CurlWorker;
}

struct CurlHttpClientSettings {
    static constexpr std::size_t kDefaultMaxBodyBytes = std::size_t{256} << 20;

    // Trust anchors: the system's when empty, else only the certificates of this PEM file.
    std::filesystem::path ca_file;
    // A response body longer than this ends the transfer as a transport failure.
    std::size_t max_body_bytes = kDefaultMaxBodyBytes;
};

// An HTTP client over libcurl. Every client of the process shares one transfer thread and one
// connection cache; the thread starts with the first request any client sends and stops when
// the last client is gone. Requests go straight to the server (no proxy; the proxy environment
// variables are ignored), certificates and host names are always verified, redirects are not
// followed (a 3xx is a response), and curl sets no time limit of its own: the caller's token
// does, and a canceled token ends the transfer at once.
//
// Transport failures map to the statuses: host name not resolved -> NameNotResolved, connection
// refused or unreachable -> ConnectFailure, proxy name not resolved -> ProxyNameNotResolved, a
// transport time-out -> Timeout; everything else (TLS failures, a reset, a body cut short, a body
// over the cap, no answer at all) -> Other.
class CurlHttpClient final : public IHttpClient {
public:
    explicit CurlHttpClient(CurlHttpClientSettings settings = {});
    // Requests of this client still under way end canceled (OperationCanceledException).
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    async::Task<HttpResponse> send(HttpRequest request, async::CancellationToken token = {}) override;

    const CurlHttpClientSettings& settings() const noexcept { return settings_; }

    // Whether the process's transfer thread is running now.
    static bool transfer_thread_running() noexcept;

private:
    std::shared_ptr<detail::CurlWorker> worker();

    CurlHttpClientSettings settings_;
    std::uint64_t id_;
    std::mutex mu_;
    std::shared_ptr<detail::CurlWorker> worker_;  // taken at the first send
};

}  // namespace plat::net
