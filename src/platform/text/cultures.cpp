/*
 * Builds the closed list of cultures from ICU's available locales and answers lookups by name. The
 * public functions share one CultureSet, made on first use: its constructor lists the names, and
 * at() fills in a culture's data once, when it is first needed. try_find_culture settles empty and
 * malformed names before it touches the set, and find_culture turns its null into an exception.
 * all_cultures is the costly call, since it makes the whole list before it returns.
 */
#include "platform/text/cultures.hpp"

#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/culture_not_found_exception.hpp"
#include "platform/text/utf16.hpp"

namespace plat::text {
namespace {

// ASCII only and independent of the process's C locale, so a key folds the same way everywhere.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

// Used both when listing and when looking up, so a name refused here cannot be a key of the set.
bool is_listed_name(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    });
}

std::string display_name(const char* id) {
    std::u16string buffer(256, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayName(id, "en", buffer.data(), static_cast<int32_t>(buffer.size()), &status);
    // A name that does not fit in the 256 units is an overflow failure in ICU, so it gives an
    // empty string, not a cut one.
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
    // The empty string tells take() to leave the field at its default.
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
    // The culture then keeps the symbols and group sizes that Culture starts with.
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
    // Composed after the two fields it needs are settled; where ICU gave no symbol, the field's
    // default goes in.
    culture.negative_infinity = culture.negative_sign + culture.positive_infinity;
    const int32_t primary = unum_getAttribute(format.get(), UNUM_GROUPING_SIZE);
    const int32_t secondary = unum_getAttribute(format.get(), UNUM_SECONDARY_GROUPING_SIZE);
    culture.group_size = std::max(primary, 0);
    // Hindi groups by 3, then by 2 (12,34,567); without a secondary size the primary one repeats,
    // as in English (1,234,567).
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

// The names are listed at once; a culture's data (number symbols above all, which open an ICU
// number format) is made the first time that culture is asked for.
class CultureSet {
public:
    CultureSet() {
        UErrorCode status = U_ZERO_ERROR;
        UEnumeration* ids = uloc_openAvailableByType(ULOC_AVAILABLE_WITH_LEGACY_ALIASES, &status);
        std::vector<std::pair<std::string, std::string>> listed;  // name, id
        if (U_SUCCESS(status) && ids != nullptr) {
            int32_t length = 0;
            while (const char* id = uenum_next(ids, &length, &status)) {
                if (U_FAILURE(status)) break;
                // The locale id with '-' for '_': the tag keeps an alias's own name ("zh-CN").
                std::string name(id, static_cast<std::size_t>(length));
                std::replace(name.begin(), name.end(), '_', '-');
                if (!is_listed_name(name)) continue;
                listed.emplace_back(std::move(name), std::string(id, static_cast<std::size_t>(length)));
            }
        }
        uenum_close(ids);
        // The sorted position becomes the index that cultures_, made_, ids_ and by_lower_name_
        // share, and the order all_cultures gives.
        std::sort(listed.begin(), listed.end());
        cultures_.resize(listed.size());
        made_ = std::make_unique<std::once_flag[]>(listed.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            cultures_[i].name = listed[i].first;
            ids_.push_back(std::move(listed[i].second));
            // Were two names to differ only in case, emplace would keep the one sorted first.
            by_lower_name_.emplace(lowered(listed[i].first), i);
        }
    }

    std::span<const Culture> all() {
        // Without this pass the span would show entries that have nothing but their name.
        for (std::size_t i = 0; i < cultures_.size(); ++i) at(i);
        return cultures_;
    }

    const Culture* find(std::string_view name) {
        const auto it = by_lower_name_.find(lowered(name));
        return it == by_lower_name_.end() ? nullptr : &at(it->second);
    }

private:
    const Culture& at(std::size_t i) {
        // Threads asking for the same culture wait while one makes it. The name goes in by value,
        // so it outlives the overwriting of the entry it came from. If make_culture throws, the
        // flag stays unset and the next call tries again.
        std::call_once(made_[i], [&] { cultures_[i] = make_culture(ids_[i].c_str(), cultures_[i].name); });
        return cultures_[i];
    }

    std::vector<Culture> cultures_;  // sized once: the addresses handed out stay
    std::vector<std::string> ids_;
    // An array because a once_flag can be neither copied nor moved, as a growing vector would
    // require.
    std::unique_ptr<std::once_flag[]> made_;
    std::unordered_map<std::string, std::size_t> by_lower_name_;
};

CultureSet& culture_set() {
    static CultureSet set;
    return set;
}

}  // namespace

std::span<const Culture> all_cultures() { return culture_set().all(); }

const Culture* try_find_culture(std::string_view name) noexcept {
    // Answered without the set, so the empty name does not load the locale list.
    if (name.empty()) return &Culture::invariant();
    if (!is_listed_name(name)) return nullptr;
    try {
        return culture_set().find(name);
    } catch (...) {
        // Making the set or a culture can throw, for instance when memory runs out; noexcept
        // forces that into a null, which find_culture then reports as an unknown culture.
        return nullptr;
    }
}

const Culture& find_culture(std::string_view name) {
    if (const Culture* c = try_find_culture(name)) return *c;
    throw CultureNotFoundException(name);
}

}  // namespace plat::text
