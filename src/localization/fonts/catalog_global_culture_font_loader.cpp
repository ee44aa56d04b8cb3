/*
 * Wraps each font of a culture's catalog asset in a CultureFont without fallback fonts and keeps
 * these base fonts in the global fallback list while their set is installed. A missing asset gives
 * an empty list, which installs nothing.
 */
#include "localization/fonts/catalog_global_culture_font_loader.hpp"

#include "localization/fonts/font_fallback_lists.hpp"

namespace zarn::localization {

CatalogGlobalCultureFontLoader::CatalogGlobalCultureFontLoader(
    const common::Log& logger, const std::map<std::string, std::string>& filenamesByLanguage)
    : CatalogFontLoader(logger, filenamesByLanguage) {}

std::vector<CultureFont> CatalogGlobalCultureFontLoader::PrepareFonts(LocalizationGlobalCultureFontFallbacks* asset) {
    std::vector<CultureFont> fonts;
    if (asset == nullptr) return fonts;
    for (plat::FontAsset* font : asset->FontAssets) fonts.push_back(CultureFont{font, {}});
    UseDefaultFontShader(fonts);
    return fonts;
}

std::unique_ptr<CatalogGlobalCultureFontLoader::Set> CatalogGlobalCultureFontLoader::SwapCurrentToTarget(
    Set* current, std::unique_ptr<Set> target) {
    // The old set leaves the global list before the new one enters. With a null target only the
    // removal happens.
    UnloadFontSet(current);
    if (target) AddToGlobalFallbacks(target->CultureFonts);
    return target;
}

void CatalogGlobalCultureFontLoader::UninstallFonts(Set& set) { RemoveFromGlobalFallbacks(set.CultureFonts); }

}  // namespace zarn::localization
