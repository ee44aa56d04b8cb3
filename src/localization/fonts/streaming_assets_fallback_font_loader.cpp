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
    std::vector<CultureFont> fonts = assets.front()->CultureFonts;
    UseDefaultFontShader(fonts);
    return fonts;
}

std::unique_ptr<FontAssetbundle> StreamingAssetsFallbackFontLoader::SwapCurrentToTarget(
    FontAssetbundle* current, std::unique_ptr<FontAssetbundle> target) {
    UnloadFontSet(current);
    if (!target) return nullptr;
    for (const CultureFont& font : target->CultureFonts) {
        if (font.BaseFont == nullptr) continue;
        std::vector<plat::FontAsset*> fallbacks;
        for (plat::FontAsset* fallback : font.FallbackFonts)
            if (fallback != nullptr) fallbacks.push_back(fallback);
        _installed.Replace(*font.BaseFont, std::move(fallbacks));
    }
    return target;
}

void StreamingAssetsFallbackFontLoader::UninstallFonts(FontAssetbundle& set) {
    _installed.Restore();
    for (CultureFont& font : set.CultureFonts) font.FallbackFonts.clear();
}

}  // namespace zarn::localization
