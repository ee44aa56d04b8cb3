/*
 * Looks up a channel's level override and merges one set of overrides into another, taking a
 * missing table as having none.
 */
#include "core/log/log_channel_settings.hpp"

namespace zarn::common {

bool LogChannelSettings::TryGetLevel(std::string_view channel, LogLevel& level) const {
    // Set first, so a failed lookup leaves None in the caller's variable, not its earlier value.
    level = LogLevel::None;
    if (!Levels) return false;
    auto it = Levels->find(std::string(channel));
    if (it == Levels->end()) return false;
    level = it->second;
    return true;
}

void LogChannelSettings::MergeSettings(const LogChannelSettings& other) {
    if (Levels && other.Levels) {
        for (const auto& [name, level] : *other.Levels) (*Levels)[name] = level;
    } else if (other.Levels) {
        Levels = other.Levels;
    }
}

}  // namespace zarn::common
