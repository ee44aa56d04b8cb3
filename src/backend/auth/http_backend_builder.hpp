#pragma once

#include <memory>
#include <string>

#include "backend/auth/i_backend_builder.hpp"
#include "backend/model/http/i_http_requester.hpp"

namespace zarn::auth::meta {

class HttpBackendBuilder final : public IBackendBuilder {
public:
    HttpBackendBuilder(std::string endpoint, std::string version);

    // An HttpBackend on Endpoint and Version through Requester, or through a new HttpRequester on
    // the log with the default configuration when none is set. ArgumentException (parameter
    // "Endpoint", then "Version") when either is empty.
    std::shared_ptr<IAuthBackend> Build(const common::Log& log, std::shared_ptr<IAuthClock> clock) override;

    std::string Endpoint;
    std::string Version;
    std::shared_ptr<http::IHttpRequester> Requester;
};

}  // namespace zarn::auth::meta
