#pragma once

#include <cstdint>
#include <string_view>

namespace zarn::common {

// A channel's level is a mask of severities; All sets every bit.
enum class LogLevel : std::int32_t {
    None = 0,
    Error = 1,
    Warning = 2,
    Info = 4,
    Debug = 8,
    All = -1,
};

constexpr LogLevel operator|(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr LogLevel operator&(LogLevel a, LogLevel b) {
    return static_cast<LogLevel>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// True when the two masks share a bit.
constexpr bool HasAny(LogLevel mask, LogLevel level) { return (mask & level) != LogLevel::None; }

std::string_view enum_name(LogLevel level);

}  // namespace zarn::common
