#pragma once

#include <memory>

#include "backend/auth/i_auth_backend.hpp"
#include "backend/model/auth/i_auth_clock.hpp"
#include "core/log/log.hpp"

namespace zarn::auth::meta {

// Makes the backend of an account service as it is built.
class IBackendBuilder {
public:
    virtual ~IBackendBuilder() = default;
    virtual std::shared_ptr<IAuthBackend> Build(const common::Log& log, std::shared_ptr<IAuthClock> clock) = 0;
};

}  // namespace zarn::auth::meta
