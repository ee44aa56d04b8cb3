/*
 * Turns what the device reports about its language into a culture the translations offer. Raw
 * values are queried with failures caught, normalized to hyphenated names, then looked up and
 * checked against the available cultures. The full locale identifier is tried before the bare
 * language, and Chinese identifiers take their own path, which can settle on another available
 * name of the same script. The only shared state is the constant tables, so each call asks the
 * device afresh.
 */
#include "localization/cultures/culture_helper.hpp"

#include <algorithm>

#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/text/cultures.hpp"
#include "platform/text/device_locale.hpp"

namespace zarn::localization {
namespace {

constexpr std::string_view kTag = "CultureHelper";

// ASCII only and independent of the C locale; other bytes, such as those of UTF-8 sequences, pass
// through unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), Lower);
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string Replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

// Gives at least one part and keeps empty ones: "a__b" split at '_' becomes "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

void EngineError(const std::string& message) {
    plat::ConsoleSink::instance().write(plat::LogSeverity::Error, kTag, message);
}

// A std::exception from the query becomes an error line and no value, so the caller goes on as if
// the device had not answered.
template <class Query>
std::optional<std::string> AskDevice(Query query, std::string_view failureFormat) {
    try {
        return query();
    } catch (const std::exception& e) {
        EngineError(plat::format(failureFormat, std::string_view(e.what())));
        return std::nullopt;
    }
}

}  // namespace

// In both Chinese lists the order is the preference: GetAvailableCultureChineseLanguageId returns
// the first listed name that is available.
const std::vector<std::string> CultureHelper::SimplifiedChineseIds{"zh", "zh-CHS", "zh-Hans", "zh-CN", "zh-SG"};
const std::vector<std::string> CultureHelper::TraditionalChineseIds{"zh-CHT", "zh-Hant", "zh-HK", "zh-MO", "zh-TW"};
const std::map<std::string, std::string> CultureHelper::JavaDeprecatedCodes{{"iw", "he"}, {"in", "id"}, {"ji", "yi"}};

const plat::Culture& CultureHelper::GetDeviceCulture(Cultures available) {
    const std::optional<std::string> identifier = GetPlatformLanguageID();
    const plat::Culture* culture = GetCultureForLanguage(identifier, available);
    if (IsValidCulture(culture, available)) return *culture;

    // The bare language can succeed where the region fails: with only "en" offered, "en_US"
    // becomes "en-US", which is not available, but the language "en" is.
    const std::optional<std::string> language = GetPlatformLanguage();
    culture = GetCultureForLanguage(language);
    if (IsValidCulture(culture, available)) return *culture;

    EngineError("Language from device " + language.value_or("") + "/" + identifier.value_or("") +
                " is invalid. Using fallback language: en.");
    return plat::text::find_culture(FallbackLanguage);
}

plat::Culture CultureHelper::OfferedCulture(const plat::Culture* requested, Cultures available) {
    if (IsValidCulture(requested, available)) return *requested;
    return GetDeviceCulture(available);
}

bool CultureHelper::IsValidCulture(const plat::Culture* culture, Cultures available) {
    // The null test has to come first, as the search dereferences the pointer.
    return culture != nullptr && std::find(available.begin(), available.end(), *culture) != available.end();
}

const plat::Culture* CultureHelper::GetCultureForLanguage(const std::optional<std::string>& name) {
    if (!name) return nullptr;
    return plat::text::try_find_culture(*name);
}

// Outside Chinese the result may be a culture that is not available, so GetDeviceCulture still
// checks it with IsValidCulture.
const plat::Culture* CultureHelper::GetCultureForLanguage(const std::optional<std::string>& identifier,
                                                          Cultures available) {
    if (!identifier) return nullptr;
    if (identifier->starts_with("zh")) return GetCultureForChineseLanguage(*identifier, available);
    return GetCultureForLanguage(identifier);
}

// An available culture of that very name wins. Otherwise the script decides: "zh-hant" with only
// "zh-TW" available is not on the simplified list, so the traditional names are tried in order and
// give "zh-TW".
const plat::Culture* CultureHelper::GetCultureForChineseLanguage(const std::string& identifier, Cultures available) {
    if (HasAvailableCulture(identifier, available)) return GetCultureForLanguage(identifier);
    const bool simplified = HasLanguageId(Replaced(identifier, '_', '-'), SimplifiedChineseIds);
    // The empty identifier gives the neutral culture, which is never available.
    return GetCultureForLanguage(GetAvailableCultureChineseLanguageId(available, simplified));
}

std::optional<std::string> CultureHelper::GetPlatformLanguageID() {
    const std::optional<std::string> identifier =
        AskDevice([] { return plat::text::device_locale_identifier(); }, "Error when trying to fetch language ID: {0}");
    return Sanitize(identifier);
}

std::optional<std::string> CultureHelper::GetPlatformLanguage() {
    std::optional<std::string> language = Sanitize(
        AskDevice([] { return plat::text::device_language_code(); }, "Error when trying to fetch language: {0}"));
    if (language) {
        if (const auto it = JavaDeprecatedCodes.find(*language); it != JavaDeprecatedCodes.end()) language = it->second;
    }
    return language;
}

// Only Chinese values are lower-cased: "pt_BR" gives "pt-BR", "zh_Hant_TW" gives "zh-hant", and a
// bare "zh" gives "zh-CN". An empty value counts as unknown.
std::optional<std::string> CultureHelper::Sanitize(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    const std::string lowered = Lowered(*value);
    const std::string result = lowered.starts_with("zh") ? SanitizeChinese(lowered) : *value;
    if (result == "zh") return std::string("zh-CN");
    return Replaced(result, '_', '-');
}

// With three or more parts, keeps the first and the second to last, which drops a trailing region:
// "zh_hans_cn" gives "zh_hans". The parts are joined with '_' even for hyphenated input; Sanitize
// then turns that into '-'.
std::string CultureHelper::SanitizeChinese(const std::string& value) {
    char separator = '\0';
    if (value.find('_') != std::string::npos) separator = '_';
    else if (value.find('-') != std::string::npos) separator = '-';
    else return value;
    const std::vector<std::string> parts = Split(value, separator);
    if (parts.size() == 2) return parts[0] + "_" + parts[1];
    // A separator was found, so Split gave at least two parts and this index stays in range.
    return parts[0] + "_" + parts[parts.size() - 2];
}

std::string CultureHelper::GetAvailableCultureChineseLanguageId(Cultures available, bool simplified) {
    for (const std::string& id : simplified ? SimplifiedChineseIds : TraditionalChineseIds)
        if (HasAvailableCulture(id, available)) return id;
    return {};
}

// Case is ignored because Sanitize lower-cases Chinese identifiers, while listed names such as
// "zh-Hant" are mixed case.
bool CultureHelper::HasAvailableCulture(std::string_view identifier, Cultures available) {
    return std::any_of(available.begin(), available.end(),
                       [&](const plat::Culture& c) { return EqualsIgnoringCase(c.name, identifier); });
}

bool CultureHelper::HasLanguageId(std::string_view identifier, const std::vector<std::string>& identifiers) {
    return std::any_of(identifiers.begin(), identifiers.end(),
                       [&](const std::string& id) { return EqualsIgnoringCase(id, identifier); });
}

}  // namespace zarn::localization
