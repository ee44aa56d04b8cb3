/*
 * Picks the plural rule for a culture: the name is checked first for the one regional exception,
 * then the three-letter code is looked up in a table built on first use. The table holds factories
 * rather than rules, so each call returns a fresh object that the caller owns.
 */
#include "localization/plurals/pluralization_helper.hpp"

#include <functional>
#include <string_view>
#include <unordered_map>

#include "localization/plurals/pluralizations.hpp"

namespace zarn::localization {
namespace {

// Folds only A to Z, whatever the locale; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

using Factory = std::function<std::unique_ptr<IPluralization>()>;

template <class Family>
Factory Make() {
    return [] { return std::make_unique<Family>(); };
}

const std::unordered_map<std::string_view, Factory>& FamiliesByCode() {
    // The keys are views of string literals, which live as long as the program; a key taken from a
    // temporary string would dangle.
    static const std::unordered_map<std::string_view, Factory> families = [] {
        std::unordered_map<std::string_view, Factory> m;
        auto add = [&m](std::initializer_list<std::string_view> codes, const Factory& factory) {
            // emplace keeps an existing entry, so a code listed twice would stay with the earlier
            // family.
            for (std::string_view code : codes) m.emplace(code, factory);
        };
        add({"fas", "jpn", "kor", "lao", "tha", "tur", "zho"}, Make<Pluralization_0>());
        add({"cat", "dan", "deu", "ell", "eng", "est", "eus", "fao", "fin", "fry", "heb", "hun", "ita", "nld", "nno",
             "por", "spa", "swe", "vie"},
            Make<Pluralization_1>());
        add({"fra", "lin"}, Make<Pluralization_2>());
        add({"lav", "ltg"}, Make<Pluralization_3>());
        add({"gla"}, Make<Pluralization_4>());
        add({"ron"}, Make<Pluralization_5>());
        add({"lit"}, Make<Pluralization_6>());
        add({"bel", "rus", "ukr"}, Make<Pluralization_7>());
        add({"ces", "slk"}, Make<Pluralization_8>());
        add({"pol"}, Make<Pluralization_9>());
        add({"slv", "wen"}, Make<Pluralization_10>());
        add({"gle"}, Make<Pluralization_11>());
        add({"ara"}, Make<Pluralization_12>());
        add({"mlt"}, Make<Pluralization_13>());
        add({"isl", "mkd"}, Make<Pluralization_15>());
        add({"bre"}, Make<Pluralization_16>());
        add({"jiv"}, Make<Pluralization_17>());
        add({"cym"}, Make<Pluralization_18>());
        add({"bos", "hrv", "srp"}, Make<Pluralization_19>());
        return m;
    }();
    return families;
}

}  // namespace

std::unique_ptr<IPluralization> PluralizationHelper::Get(const plat::Culture& culture) {
    // This has to come before the code lookup: "por" belongs to family 1, where 0 takes form 1,
    // while family 2 gives 0 the form 0.
    if (EqualsIgnoringCase(culture.name, "pt-BR")) return std::make_unique<Pluralization_2>();
    const auto& families = FamiliesByCode();
    // Unlike the name check, this lookup is case-sensitive: "ENG" would not find "eng" and would
    // get the fallback.
    const auto it = families.find(culture.iso3);
    return it == families.end() ? std::make_unique<Pluralization_1>() : it->second();
}

}  // namespace zarn::localization
