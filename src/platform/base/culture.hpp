#pragma once

#include <string>

namespace plat {

// The symbols a culture lends to number texts. Digit groups are three wide everywhere.
struct Culture {
    std::string name;  // "" for the invariant culture, otherwise e.g. "en-US", "de-DE"
    std::string iso3;  // three-letter ISO 639 code; "ivl" for the invariant culture
    std::string display_name;
    std::string group_separator = ",";
    std::string decimal_separator = ".";
    std::string negative_sign = "-";
    std::string nan_symbol = "NaN";
    std::string positive_infinity = "Infinity";
    std::string negative_infinity = "-Infinity";

    static const Culture& invariant();
};

}  // namespace plat
