#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/sys/json_error.hpp"

namespace plat::sys {

// Ordered so that re-written documents keep the key order they were read with.
using JsonValue = nlohmann::ordered_json;

// Throws JsonSyntaxError on malformed text, including anything after the first value.
JsonValue parse_json(std::string_view text);

}  // namespace plat::sys
