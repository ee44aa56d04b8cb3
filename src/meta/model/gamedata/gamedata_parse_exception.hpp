#pragma once

#include <exception>
#include <string>

#include "platform/base/errors.hpp"

namespace zarn::tubeway2::Gamedata {

// Gamedata that cannot be read: malformed JSON, a value of the wrong kind, a missing record,
// or content that names what does not exist.
class GamedataParseException : public plat::Exception {
public:
    explicit GamedataParseException(std::string message, std::exception_ptr inner = nullptr)
        : plat::Exception(std::move(message), std::move(inner)) {}
    // The inner error's own message.
    explicit GamedataParseException(std::exception_ptr inner) : plat::Exception(plat::message_of(inner), inner) {}
    std::string_view type_name() const noexcept override { return "zarn::tubeway2::Gamedata::GamedataParseException"; }
};

}  // namespace zarn::tubeway2::Gamedata
