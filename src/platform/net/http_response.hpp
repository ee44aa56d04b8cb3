#pragma once

#include <string>
#include <string_view>

#include "platform/net/http_headers.hpp"

namespace plat::net {

// A whole response: any status is a response, and the body is all in memory.
struct HttpResponse {
    int status = 0;
    // As the server sent it, or the standard phrase of the status when it sent none.
    std::string reason;
    HttpHeaders headers;
    std::string body;

    // 200 to 299.
    bool is_success() const noexcept { return status >= 200 && status <= 299; }
};

// "OK", "Not Found", ...; empty for a status without a standard phrase.
std::string_view standard_reason_phrase(int status) noexcept;

}  // namespace plat::net
