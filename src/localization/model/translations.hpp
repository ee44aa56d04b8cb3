#pragma once

#include <map>
#include <string>

namespace zarn::localization {

// One culture's texts by key; keys match exactly, case included.
using Translations = std::map<std::string, std::string>;

}  // namespace zarn::localization
