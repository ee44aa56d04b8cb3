#pragma once

#include <memory>
#include <vector>

#include "platform/assets/asset_ref.hpp"
#include "platform/assets/load_handle.hpp"

namespace zarn::common {

// An asset reference whose asset type the holder need not know, so references of different
// types can be preloaded from one list.
class IAssetReferenceTypeless {
public:
    virtual ~IAssetReferenceTypeless() = default;
    virtual bool IsValid() const = 0;
    virtual plat::LoadHandleBase LoadAssetAsync() = 0;
};

namespace AssetReferenceTypelessExtensions {

template <class T>
class AssetReferenceWrapper final : public IAssetReferenceTypeless {
public:
    explicit AssetReferenceWrapper(plat::AssetReference<T>& reference) : _reference(&reference) {}
    bool IsValid() const override { return _reference->is_valid(); }
    plat::LoadHandleBase LoadAssetAsync() override { return _reference->load_async(); }

private:
    plat::AssetReference<T>* _reference;  // the holder's reference, which keeps its own handle
};

using ReferenceList = std::vector<std::shared_ptr<IAssetReferenceTypeless>>;

// Appends a wrapper of the reference and returns the same list, so calls chain. The
// reference must outlive the list.
template <class T>
ReferenceList& AddReference(ReferenceList& list, plat::AssetReference<T>& reference) {
    list.push_back(std::make_shared<AssetReferenceWrapper<T>>(reference));
    return list;
}

}  // namespace AssetReferenceTypelessExtensions
}  // namespace zarn::common
