#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/log/log_level.hpp"
#include "core/settings/settings_fields.hpp"

namespace zarn::common {

// Per-channel level overrides, read from "zarn.logging.channels.json" in the settings folders:
// {"Levels": {"http": 15}} gives the HTTP channel Debug on top of its levels.
struct LogChannelSettings {
    static constexpr std::string_view SettingsId = "zarn.logging.channels";

    std::optional<std::map<std::string, LogLevel>> Levels;

    static void Describe(SettingsFields<LogChannelSettings>& f) { f.Member("Levels", &LogChannelSettings::Levels); }

    bool TryGetLevel(std::string_view channel, LogLevel& level) const;
    // Later files add channels and replace the levels of channels they name.
    void MergeSettings(const LogChannelSettings& other);
};

}  // namespace zarn::common
