#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "localization/fonts/base_font_loader.hpp"
#include "localization/fonts/font_catalog_asset.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/base/errors.hpp"

namespace zarn::localization {

namespace detail {
// The catalog key of a mapped address. Only an address of the catalog's index is taken (the map
// may come from a file the player can write): anything else fails as a missing font asset.
std::string IndexedFontAddress(const std::string& address);
// "Failed loading addressable font asset: " + address.
[[noreturn]] void ThrowMissingFontAsset(const std::string& address);
}  // namespace detail

// Reads a culture's fonts from one asset of type T of the engine's asset catalog, at the address
// the culture maps to; the asset stays loaded while its fonts are installed.
template <class T>
class CatalogFontLoader : public BaseFontLoader<FontCatalogAsset<T>> {
protected:
    using Set = FontCatalogAsset<T>;
    using BaseFontLoader<Set>::BaseFontLoader;

    // The culture fonts of the loaded asset.
    virtual std::vector<CultureFont> PrepareFonts(T* asset) = 0;
    // Takes the set's fonts out of the text settings' lists.
    virtual void UninstallFonts(Set& set) = 0;

    std::unique_ptr<Set> LoadTarget(const plat::Culture& culture) override {
        const std::optional<std::string> address = this->MappedValue(culture);
        if (!address) return nullptr;
        plat::LoadHandle<T> handle;
        try {
            handle = plat::current_assets().template load<T>(plat::AssetKey(detail::IndexedFontAddress(*address)));
            T* asset = handle.wait_for_completion();
            if (handle.failed()) throw plat::AssetLoadException(handle.error());
            return MakeTarget(culture, handle, asset, *address);
        } catch (...) {
            LogReadFailure(handle, *address, std::current_exception());
            throw;
        }
    }

    plat::async::Task<std::unique_ptr<Set>> LoadTargetAsync(plat::Culture culture) override {
        const std::optional<std::string> address = this->MappedValue(culture);
        if (!address) co_return nullptr;
        plat::LoadHandle<T> handle;
        std::exception_ptr failure;
        try {
            handle = plat::current_assets().template load<T>(plat::AssetKey(detail::IndexedFontAddress(*address)));
            T* asset = co_await handle.task();
            co_return MakeTarget(culture, handle, asset, *address);
        } catch (...) {
            failure = std::current_exception();
        }
        LogReadFailure(handle, *address, failure);
        std::rethrow_exception(failure);
    }

    void UnloadFontSet(Set* set) override {
        if (set == nullptr) return;
        UninstallFonts(*set);
        set->CultureFonts.clear();
        if (set->LoadOperation.valid()) set->LoadOperation.release();
        set->LoadOperation = {};
    }

private:
    std::unique_ptr<Set> MakeTarget(const plat::Culture& culture, const plat::LoadHandle<T>& handle, T* asset,
                                    const std::string& address) {
        if (asset == nullptr) detail::ThrowMissingFontAsset(address);
        auto target = std::make_unique<Set>();
        target->Culture = culture;
        target->CultureFonts = PrepareFonts(asset);
        target->LoadOperation = handle;
        return target;
    }

    // The failed load lets go of what it loaded.
    void LogReadFailure(plat::LoadHandle<T>& handle, const std::string& address,
                        const std::exception_ptr& failure) const {
        if (handle.valid()) handle.release();
        this->Logger().Error("Could not read file in addressable assets: " + address +
                             ", (error was: " + plat::message_of(failure) + ")");
    }
};

}  // namespace zarn::localization
