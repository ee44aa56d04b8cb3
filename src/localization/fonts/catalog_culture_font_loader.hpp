#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "localization/fonts/catalog_font_loader.hpp"
#include "localization/fonts/font_fallback_lists.hpp"
#include "localization/fonts/localization_culture_font_fallbacks.hpp"

namespace zarn::localization {

// Reads a culture's LocalizationCultureFontFallbacks from the catalog and gives each of its base
// fonts a fallback list of new copies of that base font's fallback fonts. Uninstalling gives
// every base font back the list it had before and destroys the copies.
class CatalogCultureFontLoader final : public CatalogFontLoader<LocalizationCultureFontFallbacks> {
public:
    CatalogCultureFontLoader(const common::Log& logger, const std::map<std::string, std::string>& filenamesByLanguage);
    ~CatalogCultureFontLoader() override { UnloadOnDestruction(); }

protected:
    std::vector<CultureFont> PrepareFonts(LocalizationCultureFontFallbacks* asset) override;
    std::unique_ptr<Set> SwapCurrentToTarget(Set* current, std::unique_ptr<Set> target) override;
    void UninstallFonts(Set& set) override;

private:
    BaseFontFallbacks _installed;
};

}  // namespace zarn::localization
