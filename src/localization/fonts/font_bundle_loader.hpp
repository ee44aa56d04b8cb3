/*
 * Turns a culture into a font set that is ready to install, either blocking or spread over frames.
 * Both ways take the same path: find the mapped file, open it, load the bundle, load its assets of
 * type T and pass them to MakeTarget, which has the subclass make culture fonts of them through
 * PrepareFonts. No usable file gives a null target, while a bundle that fails to load or holds no
 * such asset throws. UnloadFontSet goes the other way and relies on the subclass's UninstallFonts.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "localization/fonts/base_font_loader.hpp"
#include "localization/fonts/font_assetbundle.hpp"
#include "platform/assets/asset_bundle.hpp"
#include "platform/assets/load_handle.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/stream.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::localization {

// Reads a culture's fonts as every asset of type T of an asset-bundle file of the application
// package, the file the culture maps to (relative to the reader's folder; the reader refuses
// paths that leave it). The bundle stays loaded while its fonts are installed.
template <class T>
class FontBundleLoader : public BaseFontLoader<FontAssetbundle> {
protected:
    FontBundleLoader(const plat::PackageFiles& files, const common::Log& logger,
                     const std::map<std::string, std::string>& filenamesByLanguage)
        : BaseFontLoader(logger, filenamesByLanguage), _files(files) {}

    // MakeTarget calls this with at least one asset, after the bundle has been stored in the set.
    virtual std::vector<CultureFont> PrepareFonts(const std::vector<T*>& assets) = 0;
    // Takes the set's fonts out of the text settings' lists.
    virtual void UninstallFonts(FontAssetbundle& set) = 0;

    std::unique_ptr<FontAssetbundle> LoadTarget(const plat::Culture& culture) override {
        const std::optional<std::string> file = ExistingFile(culture);
        if (!file) return nullptr;
        const std::unique_ptr<plat::Stream> stream = _files.open(*file);
        // Declared after the stream, so it is destroyed first and closes a stream that still
        // exists, also when a throw below ends the method.
        const Closer closer{*stream};
        std::shared_ptr<plat::AssetBundle> bundle = plat::AssetBundle::load_from_stream(*stream);
        if (!bundle) throw plat::AssetLoadException("Failed loading assetbundle from: " + *file);
        std::vector<T*> assets = bundle->template load_all<T>();
        return MakeTarget(culture, std::move(bundle), assets, *file);
    }

    // The culture is taken by value because the coroutine uses it after suspensions, when a
    // caller's reference could be gone.
    plat::async::Task<std::unique_ptr<FontAssetbundle>> LoadTargetAsync(plat::Culture culture) override {
        const std::optional<std::string> file = ExistingFile(culture);
        if (!file) co_return nullptr;
        const std::unique_ptr<plat::Stream> stream = _files.open(*file);
        // Lives in the coroutine's frame, so the stream stays open across the waits below until
        // the assets are loaded.
        const Closer closer{*stream};
        plat::AssetBundleCreateRequest request = plat::AssetBundle::load_from_stream_async(*stream);
        while (!request.is_done()) co_await plat::async::next_frame();
        std::shared_ptr<plat::AssetBundle> bundle = request.asset_bundle();
        if (!bundle) throw plat::AssetLoadException("Failed loading assetbundle from: " + *file);
        plat::AssetBundleRequest<T> assets = bundle->template load_all_async<T>();
        while (!assets.is_done()) co_await plat::async::next_frame();
        co_return MakeTarget(culture, std::move(bundle), assets.all_assets(), *file);
    }

    void UnloadFontSet(FontAssetbundle* set) override {
        if (set == nullptr) return;
        // The fonts must leave the text settings' lists while the bundle is still loaded, as those
        // lists hold plain pointers to them. Resetting the bundle at the end keeps a second call
        // from unloading it again.
        UninstallFonts(*set);
        set->CultureFonts.clear();
        if (set->Bundle) set->Bundle->unload();
        set->Bundle.reset();
    }

private:
    struct Closer {
        plat::Stream& stream;
        ~Closer() { stream.close(); }
    };

    // The mapped file when the package has it; none (with a warning when it is missing) otherwise.
    std::optional<std::string> ExistingFile(const plat::Culture& culture) const {
        // A culture without a mapping passes through as none without a warning; only a mapped file
        // that the package lacks is logged.
        std::optional<std::string> file = MappedValue(culture);
        if (file && !_files.exists(*file)) {
            Logger().WarningFormat("Missing assetbundle with filename: {0} found for: {1}", *file, culture.name);
            return std::nullopt;
        }
        return file;
    }

    std::unique_ptr<FontAssetbundle> MakeTarget(const plat::Culture& culture, std::shared_ptr<plat::AssetBundle> bundle,
                                                const std::vector<T*>& assets, const std::string& file) {
        if (assets.empty()) {
            // No set owns the bundle yet, so UnloadFontSet would never get to it; it has to be
            // unloaded here before the throw.
            bundle->unload();
            throw plat::AssetLoadException("No font assets loaded from assetbundle: " + file);
        }
        auto target = std::make_unique<FontAssetbundle>();
        target->Bundle = std::move(bundle);
        target->Culture = culture;
        target->CultureFonts = PrepareFonts(assets);
        return target;
    }

    plat::PackageFiles _files;
};

}  // namespace zarn::localization
