#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "localization/fonts/font_bundle_loader.hpp"
#include "platform/text/font_asset.hpp"

namespace zarn::localization {

// Reads a culture's font assets from a bundle of the package and appends them to the text
// settings' global fallback list (the new fonts go in before the old ones come out).
class StreamingAssetsFontLoader final : public FontBundleLoader<plat::FontAsset> {
public:
    StreamingAssetsFontLoader(const plat::PackageFiles& files, const common::Log& logger,
                              const std::map<std::string, std::string>& filenamesByLanguage);
    ~StreamingAssetsFontLoader() override { UnloadOnDestruction(); }

protected:
    std::vector<CultureFont> PrepareFonts(const std::vector<plat::FontAsset*>& assets) override;
    std::unique_ptr<FontAssetbundle> SwapCurrentToTarget(FontAssetbundle* current,
                                                         std::unique_ptr<FontAssetbundle> target) override;
    void UninstallFonts(FontAssetbundle& set) override;
};

}  // namespace zarn::localization
