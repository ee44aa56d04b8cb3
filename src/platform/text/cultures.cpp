#include "platform/text/cultures.hpp"

#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/culture_not_found_exception.hpp"
#include "platform/text/utf16.hpp"

namespace plat::text {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

bool is_listed_name(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::string display_name(const char* id) {
    std::u16string buffer(256, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayName(id, "en", buffer.data(), static_cast<int32_t>(buffer.size()), &status);
    if (U_FAILURE(status)) return {};
    buffer.resize(static_cast<std::size_t>(std::min<int32_t>(length, static_cast<int32_t>(buffer.size()))));
    return detail::to_utf8(buffer);
}

struct NumberFormatCloser {
    void operator()(UNumberFormat* format) const noexcept { unum_close(format); }
};

std::string symbol(UNumberFormat* format, UNumberFormatSymbol which) {
    std::u16string buffer(32, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_getSymbol(format, which, buffer.data(), static_cast<int32_t>(buffer.size()), &status);
    if (U_FAILURE(status)) return {};
    buffer.resize(static_cast<std::size_t>(std::min<int32_t>(length, static_cast<int32_t>(buffer.size()))));
    return detail::to_utf8(buffer);
}

// Number symbols of the locale's Latin digits: the game writes Western digits everywhere.
void take_number_symbols(Culture& culture, const std::string& id) {
    const std::string latin = id + "@numbers=latn";
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UNumberFormat, NumberFormatCloser> format(
        unum_open(UNUM_DECIMAL, nullptr, 0, latin.c_str(), nullptr, &status));
    if (U_FAILURE(status) || !format) return;
    auto take = [&](std::string& field, UNumberFormatSymbol which) {
        std::string value = symbol(format.get(), which);
        if (!value.empty()) field = std::move(value);
    };
    take(culture.group_separator, UNUM_GROUPING_SEPARATOR_SYMBOL);
    take(culture.decimal_separator, UNUM_DECIMAL_SEPARATOR_SYMBOL);
    take(culture.negative_sign, UNUM_MINUS_SIGN_SYMBOL);
    take(culture.nan_symbol, UNUM_NAN_SYMBOL);
    take(culture.positive_infinity, UNUM_INFINITY_SYMBOL);
    culture.negative_infinity = culture.negative_sign + culture.positive_infinity;
    const int32_t primary = unum_getAttribute(format.get(), UNUM_GROUPING_SIZE);
    const int32_t secondary = unum_getAttribute(format.get(), UNUM_SECONDARY_GROUPING_SIZE);
    culture.group_size = std::max(primary, 0);
    culture.secondary_group_size = secondary > 0 ? secondary : culture.group_size;
}

Culture make_culture(const char* id, std::string name) {
    Culture c;
    c.name = std::move(name);
    c.iso3 = uloc_getISO3Language(id);
    c.display_name = display_name(id);
    c.lcid = static_cast<int>(uloc_getLCID(id));
    c.right_to_left = uloc_isRightToLeft(id) != 0;
    take_number_symbols(c, id);
    return c;
}

struct CultureSet {
    std::vector<Culture> cultures;
    std::unordered_map<std::string, const Culture*> by_lower_name;

    CultureSet() {
        UErrorCode status = U_ZERO_ERROR;
        UEnumeration* ids = uloc_openAvailableByType(ULOC_AVAILABLE_WITH_LEGACY_ALIASES, &status);
        if (U_SUCCESS(status) && ids != nullptr) {
            int32_t length = 0;
            while (const char* id = uenum_next(ids, &length, &status)) {
                if (U_FAILURE(status)) break;
                // The locale id with '-' for '_': the tag keeps an alias's own name ("zh-CN").
                std::string name(id, static_cast<std::size_t>(length));
                std::replace(name.begin(), name.end(), '_', '-');
                if (!is_listed_name(name)) continue;
                cultures.push_back(make_culture(id, std::move(name)));
            }
        }
        uenum_close(ids);
        std::sort(cultures.begin(), cultures.end(), [](const Culture& a, const Culture& b) { return a.name < b.name; });
        for (const Culture& c : cultures) by_lower_name.emplace(lowered(c.name), &c);
    }
};

const CultureSet& culture_set() {
    static const CultureSet set;
    return set;
}

}  // namespace

std::span<const Culture> all_cultures() { return culture_set().cultures; }

const Culture* try_find_culture(std::string_view name) noexcept {
    if (name.empty()) return &Culture::invariant();
    if (!is_listed_name(name)) return nullptr;
    try {
        const CultureSet& set = culture_set();
        const auto it = set.by_lower_name.find(lowered(name));
        return it == set.by_lower_name.end() ? nullptr : it->second;
    } catch (...) {
        return nullptr;
    }
}

const Culture& find_culture(std::string_view name) {
    if (const Culture* c = try_find_culture(name)) return *c;
    throw CultureNotFoundException(name);
}

}  // namespace plat::text
