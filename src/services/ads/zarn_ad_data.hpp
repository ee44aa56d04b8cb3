#pragma once

#include <memory>
#include <string>

namespace zarn::ads {

// The content of an ad that a provider hands out: the asset itself or where to find it, and its
// store page.
template <class TAsset>
class ZarnAdData {
public:
    virtual ~ZarnAdData() = default;

    std::shared_ptr<TAsset> Asset;
    std::string AssetPath;
    std::string StoreURL;

    virtual bool IsValid() const { return Asset != nullptr || !AssetPath.empty(); }
    virtual void Dispose() {
        Asset.reset();
        AssetPath.clear();
        StoreURL.clear();
    }
};

}  // namespace zarn::ads
