#pragma once

#include <string>
#include <vector>

namespace zarn::localization {

// The forms of a plural text, split at every delimiter (UTF-8); a text without one is one form.
std::vector<std::string> SplitPluralForms(const std::string& text, const std::string& delimiter);

}  // namespace zarn::localization
