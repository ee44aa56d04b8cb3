/*
 * Holds the adjustable sampling thresholds of the analytics wrapper, together with the texts that
 * identify and explain them, and hands the one adjustable member to the settings system through
 * Describe.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/settings_fields.hpp"

namespace zarn::analytics {

// The analytics wrapper's settings, "zarn.analytics.wrapper.json" in the settings folders: a
// file replaces the whole map.
struct AnalyticsWrapperSettings {
    static constexpr std::string_view SettingsId = "zarn.analytics.wrapper";
    static constexpr std::string_view Title = "ZARN Analytics Wrapper Settings";
    static constexpr std::string_view Description = "Configure settings for the analytics wrapper package.";
    static constexpr std::string_view SampledEventsHelp =
        "Sampling thresholds by event name. They only affect the analytics of the crash-reporting SDK; the "
        "game's own analytics has its own sampling.";

    // Without a file, "bootstrap_step" has the threshold 25. A file that lists other events drops
    // this entry, so it must repeat it to keep it.
    std::optional<std::map<std::string, std::int32_t>> SampledEvents =
        std::map<std::string, std::int32_t>{{"bootstrap_step", 25}};

    static void Describe(common::SettingsFields<AnalyticsWrapperSettings>& f) {
        f.Member("SampledEvents", &AnalyticsWrapperSettings::SampledEvents);
    }
};

}  // namespace zarn::analytics
