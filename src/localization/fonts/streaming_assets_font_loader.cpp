/*
 * Makes each font asset of a bundle a base font without fallbacks and lists it globally for as
 * long as its set is installed.
 */
#include "localization/fonts/streaming_assets_font_loader.hpp"

#include "localization/fonts/font_fallback_lists.hpp"

namespace zarn::localization {

StreamingAssetsFontLoader::StreamingAssetsFontLoader(const plat::PackageFiles& files, const common::Log& logger,
                                                     const std::map<std::string, std::string>& filenamesByLanguage)
    : FontBundleLoader(files, logger, filenamesByLanguage) {}

std::vector<CultureFont> StreamingAssetsFontLoader::PrepareFonts(const std::vector<plat::FontAsset*>& assets) {
    std::vector<CultureFont> fonts;
    for (plat::FontAsset* font : assets) fonts.push_back(CultureFont{font, {}});
    UseDefaultFontShader(fonts);
    return fonts;
}

std::unique_ptr<FontAssetbundle> StreamingAssetsFontLoader::SwapCurrentToTarget(
    FontAssetbundle* current, std::unique_ptr<FontAssetbundle> target) {
    // A font present in both sets stays listed: with A, X in the list and A in both sets, adding
    // gives A, X, A and removing the first A leaves X, A. A null target only takes the old fonts
    // out.
    if (target) AddToGlobalFallbacks(target->CultureFonts);
    UnloadFontSet(current);
    return target;
}

void StreamingAssetsFontLoader::UninstallFonts(FontAssetbundle& set) { RemoveFromGlobalFallbacks(set.CultureFonts); }

}  // namespace zarn::localization
