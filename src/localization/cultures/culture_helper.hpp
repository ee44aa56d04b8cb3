#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/culture.hpp"

namespace zarn::localization {

// Maps the device's language onto one of the cultures the translations offer, with fixed
// fallbacks, and looks cultures up by name. The cultures are the text platform's; a "culture or
// none" is a pointer to one of them (they live as long as the process) or null.
struct CultureHelper {
    using Cultures = std::span<const plat::Culture>;

    static const std::vector<std::string> SimplifiedChineseIds;
    static const std::vector<std::string> TraditionalChineseIds;
    static const std::map<std::string, std::string> JavaDeprecatedCodes;
    static constexpr std::string_view FallbackLanguage = "en";

    // The device's culture among the available ones: by the locale identifier, then by the
    // language; else "en" with an error line, whether or not "en" is available.
    static const plat::Culture& GetDeviceCulture(Cultures available);
    static bool IsValidCulture(const plat::Culture* culture, Cultures available);
    // The culture a load of the requested one loads: that one when it is available, else the
    // device's (GetDeviceCulture).
    static plat::Culture OfferedCulture(const plat::Culture* requested, Cultures available);

    // The listed culture of the name; null for no name or a name that is not listed.
    static const plat::Culture* GetCultureForLanguage(const std::optional<std::string>& name);
    // Chinese identifiers ("zh...") choose among the available Chinese cultures.
    static const plat::Culture* GetCultureForLanguage(const std::optional<std::string>& identifier, Cultures available);
    static const plat::Culture* GetCultureForChineseLanguage(const std::string& identifier, Cultures available);

    // The device's locale identifier and language code, sanitized; none when unknown or when the
    // query fails (logged as an error).
    static std::optional<std::string> GetPlatformLanguageID();
    static std::optional<std::string> GetPlatformLanguage();

    static std::optional<std::string> Sanitize(const std::optional<std::string>& value);
    static std::string SanitizeChinese(const std::string& value);

    static std::string GetAvailableCultureChineseLanguageId(Cultures available, bool simplified);
    static bool HasAvailableCulture(std::string_view identifier, Cultures available);
    static bool HasLanguageId(std::string_view identifier, const std::vector<std::string>& identifiers);
};

}  // namespace zarn::localization
