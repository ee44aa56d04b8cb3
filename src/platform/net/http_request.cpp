/*
 * Builds the Content-Type text of a body and checks a request's method, URI and content in that
 * order, throwing at the first rule broken. The header fields are not looked at here, since
 * HttpHeaders::add and set check them on entry.
 */
#include "platform/net/http_request.hpp"

#include <algorithm>

#include "platform/base/errors.hpp"

namespace plat::net {

std::string HttpContent::content_type() const {
    if (media_type.empty() || charset.empty()) return media_type;
    return media_type + "; charset=" + charset;
}

void check_request(const HttpRequest& request) {
    if (!is_http_token(request.method)) throw ArgumentException("The request method is not a valid token.", "method");
    const bool bad_char = std::any_of(request.uri.begin(), request.uri.end(), [](char c) {
        // Where char is signed, a byte such as 0xC3 is negative and would count as a control
        // character without this cast.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    if (request.uri.empty() || bad_char)
        throw ArgumentException("The request URI is empty or holds spaces or control characters.", "uri");
    const std::string_view uri = request.uri;
    const std::size_t colon = uri.find("://");
    if (colon == std::string_view::npos ||
        !(header_name_equals(uri.substr(0, colon), "http") || header_name_equals(uri.substr(0, colon), "https")))
        throw ArgumentException("The request URI is not an absolute http or https URI.", "uri");
    if (request.content) {
        const HttpContent& c = *request.content;
        if ((c.media_type + c.charset).find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos)
            throw ArgumentException("The request content's media type or charset holds a line break.", "content");
    }
}

}  // namespace plat::net
