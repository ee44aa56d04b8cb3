#pragma once

#include <memory>
#include <string>

#include "localization/loaders/localization_file_loader.hpp"

namespace zarn::localization {

// Reads the manifest and the translations as text assets of the current engine's asset catalog,
// by address: "localization_strings_manifest" and "localization_strings_" + the culture's name
// in lower case. The asset is released once its text is read. Cancel tokens are not used.
class AssetCatalogLocalizationLoader final : public LocalizationFileLoader {
public:
    static constexpr const char* ManifestKey = "localization_strings_manifest";
    static constexpr const char* TranslationKeyPrefix = "localization_strings_";

    explicit AssetCatalogLocalizationLoader(common::Log logger) : LocalizationFileLoader(std::move(logger)) {}

protected:
    SourcedStream ReadManifest() override;
    plat::async::Task<SourcedStream> ReadManifestAsync(plat::async::CancellationToken token) override;
    SourcedStream ReadTranslation(const plat::Culture& culture) override;
    plat::async::Task<SourcedStream> ReadTranslationAsync(const plat::Culture& culture,
                                                          plat::async::CancellationToken token) override;

private:
    // Waits for the load on the calling thread. The source is the text's file, else the key.
    SourcedStream ReadFilename(const std::string& key);
    plat::async::Task<SourcedStream> ReadFilenameAsync(std::string key);
};

}  // namespace zarn::localization
