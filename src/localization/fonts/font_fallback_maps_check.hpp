#pragma once

#include <filesystem>
#include <vector>

#include "platform/assets/asset_catalog.hpp"

namespace plat {
class Engine;
}

namespace zarn::localization {

// What is wrong with the font maps (FontFallbacksByLanguage, GlobalFontFallbacksByLanguage) of
// the shipped "zarn.localization" settings, package/settings/zarn.localization.json of a content
// folder: an entry whose language or address is not lower-case, or whose address is no address of
// the catalog's index of a LocalizationCultureFontFallbacks (resp. a
// LocalizationGlobalCultureFontFallbacks). Nothing when the file is absent or maps nothing.
std::vector<plat::ContentProblem> CheckFontFallbackMaps(plat::Engine& engine, const std::filesystem::path& content_dir);

}  // namespace zarn::localization
