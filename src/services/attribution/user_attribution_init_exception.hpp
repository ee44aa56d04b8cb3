#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/base/errors.hpp"

namespace zarn::userattribution {

// Attribution could not be started: no provider, no configuration, no user, or started already.
class UserAttributionInitException final : public plat::Exception {
public:
    explicit UserAttributionInitException(std::string message) : plat::Exception(std::move(message)) {}
    std::string_view type_name() const noexcept override {
        return "zarn::userattribution::UserAttributionInitException";
    }
};

}  // namespace zarn::userattribution
