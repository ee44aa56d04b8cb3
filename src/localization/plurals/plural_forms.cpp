/*
 * Cuts a plural text into its forms from left to right, keeping empty ones: "a;;b" cut at ";"
 * gives "a", "" and "b".
 */
#include "localization/plurals/plural_forms.hpp"

namespace zarn::localization {

std::vector<std::string> SplitPluralForms(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(delimiter); at != std::string::npos; at = text.find(delimiter, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + delimiter.size();
    }
    // The tail after the last delimiter is added even when empty, so the result holds at least one
    // part.
    parts.push_back(text.substr(from));
    return parts;
}

}  // namespace zarn::localization
