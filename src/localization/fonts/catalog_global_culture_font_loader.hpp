#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "localization/fonts/catalog_font_loader.hpp"
#include "localization/fonts/localization_global_culture_font_fallbacks.hpp"

namespace zarn::localization {

// Reads a culture's LocalizationGlobalCultureFontFallbacks from the catalog and appends its fonts
// to the text settings' global fallback list; uninstalling takes one occurrence of each out.
class CatalogGlobalCultureFontLoader final : public CatalogFontLoader<LocalizationGlobalCultureFontFallbacks> {
public:
    CatalogGlobalCultureFontLoader(const common::Log& logger,
                                   const std::map<std::string, std::string>& filenamesByLanguage);
    ~CatalogGlobalCultureFontLoader() override { UnloadOnDestruction(); }

protected:
    std::vector<CultureFont> PrepareFonts(LocalizationGlobalCultureFontFallbacks* asset) override;
    std::unique_ptr<Set> SwapCurrentToTarget(Set* current, std::unique_ptr<Set> target) override;
    void UninstallFonts(Set& set) override;
};

}  // namespace zarn::localization
