/*
 * Keeps one process-wide settings object behind a mutex; new clients are built from a copy of it.
 * Both live in function-local statics, so they are ready even for a call during static
 * initialisation.
 */
#include "backend/model/http/http_proxy_support.hpp"

#include <memory>
#include <mutex>

namespace zarn::http {

namespace {

std::mutex& HandlerMutex() {
    static std::mutex mutex;
    return mutex;
}

plat::net::CurlHttpClientSettings& SetupHandler() {
    static plat::net::CurlHttpClientSettings handler;
    return handler;
}

}  // namespace

plat::net::CurlHttpClientSettings HttpProxySupport::ClientHandler() {
    std::lock_guard lock(HandlerMutex());
    return SetupHandler();
}

void HttpProxySupport::SetTrustAnchors(const std::filesystem::path& caFile) {
    std::lock_guard lock(HandlerMutex());
    SetupHandler().ca_file = caFile;
}

std::shared_ptr<plat::net::IHttpClient> HttpProxySupport::GetHttpClient() {
    // ClientHandler takes the mutex itself; locking it here too would deadlock, as std::mutex is
    // not recursive.
    return std::make_shared<plat::net::CurlHttpClient>(ClientHandler());
}

}  // namespace zarn::http
