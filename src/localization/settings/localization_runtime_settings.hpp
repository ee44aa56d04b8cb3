#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/settings_fields.hpp"

namespace zarn::localization {

// The localization settings record, "zarn.localization.json" in the settings folders: the
// plural delimiter and the font fallback tables (language → catalog address) that the system
// hands to its font loaders.
struct LocalizationRuntimeSettings {
    static constexpr std::string_view SettingsId = "zarn.localization";
    static constexpr std::string_view Title = "Localization Runtime Settings";
    static constexpr std::string_view Description = "Runtime settings for localization";

    char16_t PluralDelimiter = u';';
    std::optional<std::string> PersistantPath = "localization";  // read by nothing
    std::map<std::string, std::string> GlobalFontFallbacksByLanguage;
    std::map<std::string, std::string> FontFallbacksByLanguage;

    static void Describe(common::SettingsFields<LocalizationRuntimeSettings>& f) {
        f.Member("PluralDelimiter", &LocalizationRuntimeSettings::PluralDelimiter)
            .Member("PersistantPath", &LocalizationRuntimeSettings::PersistantPath)
            .Member("GlobalFontFallbacksByLanguage", &LocalizationRuntimeSettings::GlobalFontFallbacksByLanguage)
            .Member("FontFallbacksByLanguage", &LocalizationRuntimeSettings::FontFallbacksByLanguage);
    }

    // A later file changes what it sets: a delimiter other than the zero character, a path with
    // more than white space, and the map entries it names (added or replaced).
    void MergeSettings(const LocalizationRuntimeSettings& other);

    static void Merge(char16_t& target, char16_t other);
    static void Merge(std::optional<std::string>& target, const std::optional<std::string>& other);
    static void Merge(std::map<std::string, std::string>& target, const std::map<std::string, std::string>& other);
};

}  // namespace zarn::localization
