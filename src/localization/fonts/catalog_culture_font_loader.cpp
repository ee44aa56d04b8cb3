/*
 * Installs the fonts of a culture's catalog asset as fallback copies on their base fonts, and
 * takes them off again when the set is swapped or unloaded.
 */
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
    // A copy of the list, because unloading clears the set's list and must leave the asset's own
    // alone.
    std::vector<CultureFont> fonts = asset->CultureFonts;
    UseDefaultFontShader(fonts);
    return fonts;
}

std::unique_ptr<CatalogCultureFontLoader::Set> CatalogCultureFontLoader::SwapCurrentToTarget(
    Set* current, std::unique_ptr<Set> target) {
    // The old set goes first, so Install meets the base fonts with their earlier lists restored; a
    // null target then leaves nothing installed.
    UnloadFontSet(current);
    if (target) _installed.Install(target->CultureFonts, BaseFontFallbacks::Form::Copies);
    return target;
}

void CatalogCultureFontLoader::UninstallFonts(Set& set) { _installed.Uninstall(set.CultureFonts); }

}  // namespace zarn::localization
