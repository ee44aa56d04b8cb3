#pragma once

#include <exception>
#include <string>

#include "platform/base/errors.hpp"

namespace zarn::common {

// JSON that cannot be read: malformed text, or a token of the wrong kind for a record.
class ParseException : public plat::Exception {
public:
    explicit ParseException(std::string message, std::exception_ptr cause = nullptr)
        : plat::Exception(std::move(message), std::move(cause)) {}
    // The cause's own message.
    explicit ParseException(std::exception_ptr cause) : plat::Exception(plat::message_of(cause), cause) {}
    std::string_view type_name() const noexcept override { return "zarn::common::ParseException"; }
};

}  // namespace zarn::common
