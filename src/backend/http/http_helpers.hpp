#pragma once

#include <string>
#include <string_view>

#include "backend/http/i_http_requester_deserializer.hpp"
#include "backend/http/i_http_requester_serializer.hpp"
#include "platform/async/functions.hpp"
#include "platform/async/task.hpp"
#include "platform/net/http_request.hpp"
#include "platform/net/http_response.hpp"

// What the backend clients do to requests and responses around the requester.
namespace zarn::http {

// Authorization: Bearer <token>.
void Bearer(plat::net::HttpRequest& request, std::string_view token);

// InvalidOperationException "Method {0} does not allow content body" for GET, HEAD, OPTIONS and
// TRACE, leaving the request as it was.
void ThrowIfMethodRefusesBody(const plat::net::HttpRequest& request);

// The body as UTF-8 text, from the character set the Content-Type names (UTF-8 when none).
// InvalidOperationException for a character set it cannot read.
std::string ReadBodyText(const plat::net::HttpResponse& response);

// A path resolved against the base as RFC 3986 resolves references: "/v1.0/x" replaces the
// base's whole path, "v1.0/x" its last segment.
std::string RelativeFromPath(std::string_view baseUri, std::string_view path);

// The value as the request's body, UTF-8 "application/json; charset=utf-8".
template <class T, class S>
    requires IHttpRequesterSerializer<S, T>
void WriteJson(plat::net::HttpRequest& request, const S& serializer, const T& value) {
    ThrowIfMethodRefusesBody(request);
    request.content = plat::net::HttpContent{serializer.template Serialize<T>(value), "application/json", "utf-8"};
}

// The body read as a T, whatever the status; a failure of either step fails the task as it is.
template <class T, class D>
    requires IHttpRequesterDeserializer<D, T>
plat::async::Task<T> ReadJson(const plat::net::HttpResponse& response, const D& deserializer) {
    return plat::async::run_now([&] { return deserializer.template Deserialize<T>(ReadBodyText(response)); });
}

}  // namespace zarn::http
