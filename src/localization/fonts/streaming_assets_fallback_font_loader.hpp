#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "localization/fonts/font_bundle_loader.hpp"
#include "localization/fonts/font_fallback_lists.hpp"
#include "localization/fonts/localization_culture_font_fallbacks.hpp"

namespace zarn::localization {

// Reads a culture's LocalizationCultureFontFallbacks (the bundle's first) from a bundle of the
// package and gives each base font a fallback list of that base font's fallback fonts themselves.
// Uninstalling gives every base font back the list it had before.
class StreamingAssetsFallbackFontLoader final : public FontBundleLoader<LocalizationCultureFontFallbacks> {
public:
    StreamingAssetsFallbackFontLoader(const plat::PackageFiles& files, const common::Log& logger,
                                      const std::map<std::string, std::string>& filenamesByLanguage);
    ~StreamingAssetsFallbackFontLoader() override { UnloadOnDestruction(); }

protected:
    std::vector<CultureFont> PrepareFonts(const std::vector<LocalizationCultureFontFallbacks*>& assets) override;
    std::unique_ptr<FontAssetbundle> SwapCurrentToTarget(FontAssetbundle* current,
                                                         std::unique_ptr<FontAssetbundle> target) override;
    void UninstallFonts(FontAssetbundle& set) override;

private:
    BaseFontFallbacks _installed;
};

}  // namespace zarn::localization
