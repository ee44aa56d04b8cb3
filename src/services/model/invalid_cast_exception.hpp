#pragma once

#include "platform/base/errors.hpp"

namespace zarn::analytics {

// A parameter read as another type than the one stored under its key.
class InvalidCastException : public plat::Exception {
public:
    using Exception::Exception;
    std::string_view type_name() const noexcept override { return "zarn::analytics::InvalidCastException"; }
};

}  // namespace zarn::analytics
