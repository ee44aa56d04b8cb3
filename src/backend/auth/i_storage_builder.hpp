#pragma once

#include <memory>

#include "backend/auth/i_auth_storage.hpp"
#include "core/log/log.hpp"

namespace zarn::auth::meta {

// Makes the storage of an account service as it is built.
class IStorageBuilder {
public:
    virtual ~IStorageBuilder() = default;
    virtual std::shared_ptr<IAuthStorage> Build(const common::Log& log) = 0;
};

}  // namespace zarn::auth::meta
