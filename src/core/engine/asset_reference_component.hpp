#pragma once

#include <string>
#include <string_view>

#include "platform/assets/asset_ref.hpp"

namespace zarn::common {

// A reference to a template that must carry a component of type T.
template <class T>
class AssetReferenceComponent : public plat::ComponentAssetRef<T> {
public:
    AssetReferenceComponent() = default;
    explicit AssetReferenceComponent(std::string guid) : plat::ComponentAssetRef<T>(std::move(guid)) {}

    static bool ValidateAsset(const plat::Object* object) { return plat::ComponentAssetRef<T>::validate(object); }
    static bool ValidateAsset(std::string_view path) { return plat::ComponentAssetRef<T>::validate(path); }
};

}  // namespace zarn::common
