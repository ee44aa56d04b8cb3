/*
 * Lays one settings record over another, member by member, with an overload for each type deciding
 * what counts as unset and leaves the target alone.
 */
#include "localization/settings/localization_runtime_settings.hpp"

#include <algorithm>
#include <cctype>

namespace zarn::localization {

void LocalizationRuntimeSettings::MergeSettings(const LocalizationRuntimeSettings& other) {
    Merge(PluralDelimiter, other.PluralDelimiter);
    Merge(PersistantPath, other.PersistantPath);
    Merge(GlobalFontFallbacksByLanguage, other.GlobalFontFallbacksByLanguage);
    Merge(FontFallbacksByLanguage, other.FontFallbacksByLanguage);
}

void LocalizationRuntimeSettings::Merge(char16_t& target, char16_t other) {
    if (other != u'\0') target = other;
}

void LocalizationRuntimeSettings::Merge(std::optional<std::string>& target, const std::optional<std::string>& other) {
    if (!other) return;
    // all_of is true for an empty range, so an empty path counts as blank too. The unsigned char
    // parameter keeps isspace defined for bytes above 127.
    const bool blank = std::all_of(other->begin(), other->end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank) target = other;
}

void LocalizationRuntimeSettings::Merge(std::map<std::string, std::string>& target,
                                        const std::map<std::string, std::string>& other) {
    // Entries missing from the other map stay, so a later file can replace an address but not
    // remove its key.
    for (const auto& [language, address] : other) target.insert_or_assign(language, address);
}

}  // namespace zarn::localization
