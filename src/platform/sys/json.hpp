#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/sys/json_error.hpp"
#include "platform/sys/json_fwd.hpp"
#include "platform/sys/json_limits.hpp"
#include "platform/sys/json_object.hpp"

namespace plat::sys {

// Throws JsonSyntaxError on malformed text, including anything after the first value, and on
// arrays and objects nested deeper than kMaxJsonDepth. A leading byte-order mark is skipped;
// error offsets count from the start of text all the same.
JsonValue parse_json(std::string_view text);

// The start of v's compact text, cut as plat::excerpt cuts, for messages about a bad value.
// Walks no more of v than it quotes, so a huge value costs no more than a small one.
std::string json_excerpt(const JsonValue& v);

}  // namespace plat::sys
