/*
 * Works out a file name for the manifest or a culture and opens it through ReadFilename, which
 * logs a failure and passes it on. The synchronous overrides call it directly, while the
 * asynchronous ones go through ReadOnPool, which runs the same function as a thread pool job.
 */
#include "localization/loaders/streaming_assets_localization_loader.hpp"

#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"

namespace zarn::localization {

LocalizationFileLoader::SourcedStream StreamingAssetsLocalizationLoader::ReadFilename(const common::Log& logger,
                                                                                      const plat::PackageFiles& assets,
                                                                                      const std::string& name) {
    try {
        return SourcedStream{assets.open(name), name};
    } catch (const plat::FileNotFoundException&) {
        logger.Error("File not found in streaming assets: " + name);
        throw;
    } catch (const std::exception& e) {
        logger.Error("Could not read file in streaming assets: " + name + ", (error was: " + e.what() + ")");
        throw;
    }
}

plat::async::Task<LocalizationFileLoader::SourcedStream> StreamingAssetsLocalizationLoader::ReadOnPool(
    std::string name, plat::async::CancellationToken token) {
    // Copies only: the job may run after this loader is gone.
    auto read = [logger = Logger(), assets = _assets, name = std::move(name)] {
        // ReadFilename is static and gets the captured copies, so the job needs no pointer to the
        // loader. Its log lines then come from the pool thread.
        return ReadFilename(logger, assets, name);
    };
    return plat::async::run(std::move(read), std::move(token));
}

LocalizationFileLoader::SourcedStream StreamingAssetsLocalizationLoader::ReadManifest() {
    return ReadFilename(Logger(), _assets, ManifestFile);
}

plat::async::Task<LocalizationFileLoader::SourcedStream> StreamingAssetsLocalizationLoader::ReadManifestAsync(
    plat::async::CancellationToken token) {
    return ReadOnPool(ManifestFile, std::move(token));
}

LocalizationFileLoader::SourcedStream StreamingAssetsLocalizationLoader::ReadTranslation(const plat::Culture& culture) {
    // For "pt-BR" this opens "pt-br.json".
    return ReadFilename(Logger(), _assets, LowerCaseName(culture) + ".json");
}

plat::async::Task<LocalizationFileLoader::SourcedStream> StreamingAssetsLocalizationLoader::ReadTranslationAsync(
    const plat::Culture& culture, plat::async::CancellationToken token) {
    // The name is built on the calling thread, before any job exists. An unlisted culture
    // therefore throws at the call, and LoadTranslationAsync turns that into a failed task.
    return ReadOnPool(LowerCaseName(culture) + ".json", std::move(token));
}

}  // namespace zarn::localization
