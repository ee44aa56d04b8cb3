#pragma once

#include <string_view>

#include "platform/assets/asset_catalog.hpp"

namespace plat {

// Built-in resources by path, synchronously, from <content>/resources (see
// AssetCatalog::load_resource): Resources::load<TextAsset>("GeneratedBuildResources/AdConfiguration").
// Null when there is none.
class Resources {
public:
    template <class T>
    static T* load(std::string_view path) {
        return current_assets().load_resource<T>(path);
    }
    template <class T>
    static T* load(Engine& engine, std::string_view path) {
        return assets(engine).load_resource<T>(path);
    }
};

}  // namespace plat
