#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/settings_fields.hpp"

namespace zarn::analytics {

// The project's analytics settings, "zarn.analytics.project.json": a file replaces each field it
// holds (the whole sampling map at once).
struct AnalyticsProjectSettings {
    static constexpr std::string_view SettingsId = "zarn.analytics.project";
    static constexpr std::string_view Title = "ZARN Analytics Project Settings";
    static constexpr std::string_view Description = "Configures project settings for the analytics package.";

    // The development collector's origin (no path, no trailing "/"); the game passes its own.
    std::optional<std::string> BaseURL = "https://analytics-dev.zarn.example";
    // Sampling thresholds by event name.
    std::optional<std::map<std::string, std::int32_t>> SampledEvents = std::map<std::string, std::int32_t>{};

    static void Describe(common::SettingsFields<AnalyticsProjectSettings>& f) {
        f.Member("BaseURL", &AnalyticsProjectSettings::BaseURL)
            .Member("SampledEvents", &AnalyticsProjectSettings::SampledEvents);
    }
};

}  // namespace zarn::analytics
