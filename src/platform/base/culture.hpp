#pragma once

#include <string>

namespace plat {

// A culture's facts: its names and the symbols it lends to number texts. The text platform
// (platform/text) fills them from the locale data; this record holds no lookup of its own.
struct Culture {
    std::string name;          // "" for the invariant culture, otherwise e.g. "en", "pt-BR", "zh-Hans"
    std::string iso3;          // three-letter ISO 639-2/T code; "ivl" for the invariant culture
    std::string display_name;  // in English
    std::string group_separator = ",";
    std::string decimal_separator = ".";
    std::string negative_sign = "-";
    std::string nan_symbol = "NaN";
    std::string positive_infinity = "Infinity";
    std::string negative_infinity = "-Infinity";
    // Integer digits are grouped from the decimal point: the first group holds group_size
    // digits, every further one secondary_group_size. 0 turns grouping off.
    int group_size = 3;
    int secondary_group_size = 3;
    int lcid = 0x7F;  // numeric identifier; 0x7F is the invariant culture's
    bool right_to_left = false;

    static const Culture& invariant();

    // Cultures are the same culture when their canonical names are.
    friend bool operator==(const Culture& a, const Culture& b) noexcept { return a.name == b.name; }
};

}  // namespace plat
