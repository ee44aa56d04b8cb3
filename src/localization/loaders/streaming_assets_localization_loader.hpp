#pragma once

#include <memory>
#include <string>

#include "localization/loaders/localization_file_loader.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::localization {

// Reads the manifest and the translations as files of the application package: "manifest.json"
// and the culture's name in lower case + ".json", relative to the reader's folder. The
// asynchronous reads run on the thread pool (the token can only keep them from starting); the
// decoding resumes on the caller's thread.
class StreamingAssetsLocalizationLoader final : public LocalizationFileLoader {
public:
    static constexpr const char* ManifestFile = "manifest.json";

    StreamingAssetsLocalizationLoader(common::Log logger, plat::PackageFiles assets)
        : LocalizationFileLoader(std::move(logger)), _assets(std::move(assets)) {}

protected:
    SourcedStream ReadManifest() override;
    plat::async::Task<SourcedStream> ReadManifestAsync(plat::async::CancellationToken token) override;
    SourcedStream ReadTranslation(const plat::Culture& culture) override;
    plat::async::Task<SourcedStream> ReadTranslationAsync(const plat::Culture& culture,
                                                          plat::async::CancellationToken token) override;

private:
    // Safe from any thread: reads only its arguments. The source is the name.
    static SourcedStream ReadFilename(const common::Log& logger, const plat::PackageFiles& assets,
                                      const std::string& name);
    plat::async::Task<SourcedStream> ReadOnPool(std::string name, plat::async::CancellationToken token);

    plat::PackageFiles _assets;
};

}  // namespace zarn::localization
