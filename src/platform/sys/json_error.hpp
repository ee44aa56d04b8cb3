#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/errors.hpp"

namespace plat::sys {

// Kept apart from json.hpp so code that only reports parse failures need not pull in the parser.
class JsonSyntaxError : public FormatException {
public:
    JsonSyntaxError(std::string message, std::size_t offset) : FormatException(std::move(message)), offset_(offset) {}

    // Byte offset into the parsed text where the parser gave up.
    std::size_t offset() const noexcept { return offset_; }
    std::string_view type_name() const noexcept override { return "plat::sys::JsonSyntaxError"; }

private:
    std::size_t offset_;
};

}  // namespace plat::sys
