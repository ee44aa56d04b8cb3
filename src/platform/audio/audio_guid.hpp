#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat::audio {

// A middleware event's identifier; all zeros names no event.
using Guid = std::array<std::uint8_t, 16>;

// From 32 hex digits (dashes allowed); none for anything else.
std::optional<Guid> parse_guid(std::string_view text);
// 32 lower-case hex digits.
std::string to_string(const Guid& guid);

}  // namespace plat::audio
