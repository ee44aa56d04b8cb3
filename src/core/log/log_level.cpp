/*
 * Maps a single level to its name; a combination without an enumerator, such as Error | Warning
 * (3), gives an empty text.
 */
#include "core/log/log_level.hpp"

namespace zarn::common {

std::string_view enum_name(LogLevel level) {
    switch (level) {
        case LogLevel::None: return "None";
        case LogLevel::Error: return "Error";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Info: return "Info";
        case LogLevel::Debug: return "Debug";
        case LogLevel::All: return "All";
    }
    return {};
}

}  // namespace zarn::common
