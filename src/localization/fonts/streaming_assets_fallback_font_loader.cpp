/*
 * Takes the culture fonts from the first fallback asset of a bundle and lets _installed swap the
 * base fonts' own lists for them. That one record serves whichever set is installed, so two sets
 * must not be installed at once.
 */
#include "localization/fonts/streaming_assets_fallback_font_loader.hpp"

#include "platform/text/font_asset.hpp"

namespace zarn::localization {

StreamingAssetsFallbackFontLoader::StreamingAssetsFallbackFontLoader(
    const plat::PackageFiles& files, const common::Log& logger,
    const std::map<std::string, std::string>& filenamesByLanguage)
    : FontBundleLoader(files, logger, filenamesByLanguage) {}

std::vector<CultureFont> StreamingAssetsFallbackFontLoader::PrepareFonts(
    const std::vector<LocalizationCultureFontFallbacks*>& assets) {
    if (assets.empty() || assets.front()->CultureFonts.empty()) return {};
    // A copy, so that clearing the fallback lists on uninstall leaves the asset's own data alone.
    std::vector<CultureFont> fonts = assets.front()->CultureFonts;
    UseDefaultFontShader(fonts);
    return fonts;
}

std::unique_ptr<FontAssetbundle> StreamingAssetsFallbackFontLoader::SwapCurrentToTarget(
    FontAssetbundle* current, std::unique_ptr<FontAssetbundle> target) {
    // Has to come first: uninstalling restores everything _installed remembers, so after Install
    // it would undo the new lists as well.
    UnloadFontSet(current);
    if (target) _installed.Install(target->CultureFonts, BaseFontFallbacks::Form::Themselves);
    return target;
}

void StreamingAssetsFallbackFontLoader::UninstallFonts(FontAssetbundle& set) { _installed.Uninstall(set.CultureFonts); }

}  // namespace zarn::localization
