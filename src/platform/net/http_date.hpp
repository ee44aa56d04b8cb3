#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace plat::net {

// The time a Date header field gives, in UTC. Accepts the three forms HTTP/1.1 allows:
//   IMF-fixdate  "Sun, 06 Nov 1994 08:49:37 GMT"
//   RFC 850      "Sunday, 06-Nov-94 08:49:37 GMT" (two-digit years 00-49 read as 20xx, 50-99 as 19xx)
//   asctime      "Sun Nov  6 08:49:37 1994"
// with optional white space around it. Anything else (another layout, an unknown day or month
// name, a date that does not exist, a zone other than GMT) gives no value.
std::optional<std::chrono::sys_seconds> parse_http_date(std::string_view value);

}  // namespace plat::net
