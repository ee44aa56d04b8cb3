/*
 * Two exceptions by which a profile storage tells its caller why a read gave no profile.
 * ProfileService catches each on its own and recovers differently, so they must stay separate
 * types.
 */
#pragma once

#include <exception>
#include <string>

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

// The storage holds no profile.
class ProfileNotFoundException : public plat::Exception {
public:
    explicit ProfileNotFoundException(std::string message) : plat::Exception(std::move(message)) {}
    std::string_view type_name() const noexcept override { return "zarn::tubeway2::ProfileNotFoundException"; }
};

// The stored profile cannot be read.
class ProfileCorruptedException : public plat::Exception {
public:
    // inner carries the error that made the document unreadable; null when there is none to pass
    // on.
    explicit ProfileCorruptedException(std::string message, std::exception_ptr inner = nullptr)
        : plat::Exception(std::move(message), std::move(inner)) {}
    std::string_view type_name() const noexcept override { return "zarn::tubeway2::ProfileCorruptedException"; }
};

}  // namespace zarn::tubeway2
