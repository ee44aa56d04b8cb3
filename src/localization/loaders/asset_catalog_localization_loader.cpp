/*
 * Reads the manifest and the translations as text assets of the current catalog and returns each
 * as a stream with the name of its source. The manifest and translation methods only choose the
 * key; ReadFilename and ReadFilenameAsync do the loading, one blocking and one awaiting. Both log
 * a failure and then throw it on to the caller.
 */
#include "localization/loaders/asset_catalog_localization_loader.hpp"

#include "meta/storage/convert.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/errors.hpp"

namespace zarn::localization {
namespace {

// Releases the handle however the read ends: the text is copied out, the asset not kept.
struct ReleaseOnExit {
    // Refers to the caller's handle, so it must be declared after that handle to run before the
    // handle is destroyed.
    plat::LoadHandle<plat::TextAsset>& handle;
    ~ReleaseOnExit() {
        if (handle.valid()) handle.release();
    }
};

// Prefers the asset's file as the source name and falls back on the catalog key when the asset
// names none.
std::string SourceOf(const plat::TextAsset& text, const std::string& key) {
    return text.file.empty() ? key : text.file;
}

}  // namespace

LocalizationFileLoader::SourcedStream AssetCatalogLocalizationLoader::ReadManifest() {
    return ReadFilename(ManifestKey);
}

plat::async::Task<LocalizationFileLoader::SourcedStream> AssetCatalogLocalizationLoader::ReadManifestAsync(
    plat::async::CancellationToken) {
    return ReadFilenameAsync(ManifestKey);
}

LocalizationFileLoader::SourcedStream AssetCatalogLocalizationLoader::ReadTranslation(const plat::Culture& culture) {
    return ReadFilename(TranslationKeyPrefix + LowerCaseName(culture));
}

// Not a coroutine itself: the key is built before the task is returned, so the culture reference
// is not needed later. The token is not used, so cancelling it does not stop the read.
plat::async::Task<LocalizationFileLoader::SourcedStream> AssetCatalogLocalizationLoader::ReadTranslationAsync(
    const plat::Culture& culture, plat::async::CancellationToken) {
    return ReadFilenameAsync(TranslationKeyPrefix + LowerCaseName(culture));
}

LocalizationFileLoader::SourcedStream AssetCatalogLocalizationLoader::ReadFilename(const std::string& key) {
    plat::AssetCatalog& catalog = plat::current_assets();
    // Checked outside the try block, so a missing key is logged once and not again by the handler
    // below.
    if (!catalog.contains(key)) {
        Logger().Error("File not found in addressable assets: " + key);
        throw plat::FileNotFoundException(key);
    }
    try {
        plat::LoadHandle<plat::TextAsset> handle = catalog.load<plat::TextAsset>(key);
        const ReleaseOnExit release{handle};
        const plat::TextAsset* text = handle.wait_for_completion();
        // A failed load is told apart from a load that succeeded without yielding a text asset, so
        // the log gives the load's own error where there is one.
        if (handle.failed()) throw plat::AssetLoadException(handle.error());
        if (text == nullptr) throw plat::InvalidOperationException("The asset '" + key + "' is not a text asset.");
        // The stream and the source name are built before the release at the end of the scope,
        // while the asset is still held.
        return SourcedStream{tubeway2::Convert::ToStream(text->text), SourceOf(*text, key)};
    } catch (const std::exception& e) {
        Logger().Error("Could not read file in addressable assets: " + key + ", (error was: " + e.what() + ")");
        throw;
    }
}

// The key is taken by value because callers pass a temporary that is gone by the time the
// coroutine resumes.
plat::async::Task<LocalizationFileLoader::SourcedStream> AssetCatalogLocalizationLoader::ReadFilenameAsync(
    std::string key) {
    plat::AssetCatalog& catalog = plat::current_assets();
    if (!catalog.contains(key)) {
        Logger().Error("File not found in addressable assets: " + key);
        throw plat::FileNotFoundException(key);
    }
    std::exception_ptr failure;
    try {
        plat::LoadHandle<plat::TextAsset> handle = catalog.load<plat::TextAsset>(key);
        const ReleaseOnExit release{handle};
        const plat::TextAsset* text = co_await handle.task();
        if (text == nullptr) throw plat::InvalidOperationException("The asset '" + key + "' is not a text asset.");
        co_return SourcedStream{tubeway2::Convert::ToStream(text->text), SourceOf(*text, key)};
    } catch (...) {
        // Kept so that the log and the rethrow can follow the block; the handle has been released
        // by then, and the caller still gets the same exception.
        failure = std::current_exception();
    }
    Logger().Error("Could not read file in addressable assets: " + key + ", (error was: " + plat::message_of(failure) +
                   ")");
    std::rethrow_exception(failure);
}

}  // namespace zarn::localization
