#include "backend/auth/http_backend_builder.hpp"

#include <utility>

#include "backend/auth/http_backend.hpp"
#include "backend/model/http/http_requester.hpp"
#include "platform/base/errors.hpp"

namespace zarn::auth::meta {

HttpBackendBuilder::HttpBackendBuilder(std::string endpoint, std::string version)
    : Endpoint(std::move(endpoint)), Version(std::move(version)) {}

std::shared_ptr<IAuthBackend> HttpBackendBuilder::Build(const common::Log& log, std::shared_ptr<IAuthClock> clock) {
    if (Endpoint.empty())
        throw plat::ArgumentException("Invalid endpoint uri in HttpBackendBuilder, please specify a valid URI",
                                      "Endpoint");
    if (Version.empty())
        throw plat::ArgumentException("Invalid endpoint uri in HttpBackendBuilder, please specify a valid version",
                                      "Version");
    std::shared_ptr<http::IHttpRequester> requester =
        Requester ? Requester : std::make_shared<http::HttpRequester>(log);
    return std::make_shared<HttpBackend>(std::move(clock), std::move(requester), Endpoint, Version);
}

}  // namespace zarn::auth::meta
