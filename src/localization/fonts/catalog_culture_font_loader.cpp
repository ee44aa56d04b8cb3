#include "localization/fonts/catalog_culture_font_loader.hpp"

#include "platform/text/font_asset.hpp"

namespace zarn::localization {

CatalogCultureFontLoader::CatalogCultureFontLoader(const common::Log& logger,
                                                   const std::map<std::string, std::string>& filenamesByLanguage)
    : CatalogFontLoader(logger, filenamesByLanguage) {}

std::vector<CultureFont> CatalogCultureFontLoader::PrepareFonts(LocalizationCultureFontFallbacks* asset) {
    if (asset == nullptr || asset->CultureFonts.empty()) {
        Logger().Error("Preparing: Asset is either null or has no fonts");
        return {};
    }
    std::vector<CultureFont> fonts = asset->CultureFonts;
    UseDefaultFontShader(fonts);
    return fonts;
}

std::unique_ptr<CatalogCultureFontLoader::Set> CatalogCultureFontLoader::SwapCurrentToTarget(
    Set* current, std::unique_ptr<Set> target) {
    UnloadFontSet(current);
    if (!target) return nullptr;
    for (const CultureFont& font : target->CultureFonts) {
        if (font.BaseFont == nullptr) continue;
        std::vector<plat::FontAsset*> copies;
        for (const plat::FontAsset* fallback : font.FallbackFonts)
            if (fallback != nullptr) copies.push_back(_installed.Copy(*fallback));
        _installed.Replace(*font.BaseFont, std::move(copies));
    }
    return target;
}

void CatalogCultureFontLoader::UninstallFonts(Set& set) {
    _installed.Restore();
    for (CultureFont& font : set.CultureFonts) font.FallbackFonts.clear();
}

}  // namespace zarn::localization
