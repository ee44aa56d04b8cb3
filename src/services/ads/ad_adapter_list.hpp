#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/asset.hpp"
#include "services/ads/ad_adapter.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::ads {

// The authored list of ad adapters ("AdSystem/AdAdapterList"); its first entry is always
// AdAdapter::Empty, followed by the authored ones.
class AdAdapterList final : public plat::Asset {
public:
    // The held list, loading it again when none is held or the held one is gone; null when the
    // resource is missing.
    static AdAdapterList* Instance();

    const std::vector<AdAdapter>& Adapters();
    // The first adapter with that identifier (ordinal), else Empty.
    AdAdapter AdapterWithId(std::string_view id);

    static void reflect(plat::TypeBuilder<AdAdapterList>& t);

    std::vector<AdAdapter> _adapters;

private:
    bool _emptyFirst = false;
};

}  // namespace zarn::ads
