#pragma once

#include <optional>
#include <string>

#include "platform/net/http_headers.hpp"

namespace plat::net {

// A request's body with the media type and character set that make its Content-Type.
struct HttpContent {
    std::string body;        // the bytes sent
    std::string media_type;  // "application/json"; empty: no Content-Type is sent
    std::string charset;     // "utf-8"; empty: none is named

    // "application/json; charset=utf-8", or the media type alone without a character set.
    std::string content_type() const;
};

// One request message: method, absolute URI, header fields and an optional body.
struct HttpRequest {
    HttpRequest() = default;
    HttpRequest(std::string method, std::string uri) : method(std::move(method)), uri(std::move(uri)) {}

    std::string method = "GET";
    std::string uri;
    HttpHeaders headers;
    std::optional<HttpContent> content;
    // What logs and failure messages show instead of the URI, for addresses that carry a secret.
    std::optional<std::string> log_uri;

    // log_uri when set, else the URI itself.
    const std::string& loggable_uri() const noexcept { return log_uri ? *log_uri : uri; }
};

// ArgumentException when the request cannot be sent as it stands: a method that is not an HTTP
// token, or a URI that is not an absolute http or https URI or holds control characters or
// spaces. Clients check it before sending anything.
void check_request(const HttpRequest& request);

}  // namespace plat::net
