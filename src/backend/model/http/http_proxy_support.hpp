#pragma once

#include <memory>

#include "platform/net/curl_http_client.hpp"

namespace zarn::http {

// The one way the game makes HTTP clients. Every client it hands out shares the process's
// connection cache and goes straight to the server, never through a proxy; certificates are
// always verified, against the trust anchors set here.
class HttpProxySupport {
public:
    // What every client made from now on uses; set up with the system's trust anchors on first use.
    static plat::net::CurlHttpClientSettings ClientHandler();
    // Trust only the certificates of this PEM file (a test's own CA, `dasher --ca-file`); an
    // empty path goes back to the system's. Clients made earlier keep theirs.
    static void SetTrustAnchors(const std::filesystem::path& caFile);

    static std::shared_ptr<plat::net::IHttpClient> GetHttpClient();
};

}  // namespace zarn::http
