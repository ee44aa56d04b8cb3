#pragma once

#include <cstdint>

#include "platform/engine/asset.hpp"
#include "services/ads/client_capping_conditional_list.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::ads {

// The ads framework's settings, generated at build time ("GeneratedBuildResources/AdConfiguration").
// A provider's own configuration derives from it. The game ships none.
class AdConfiguration : public plat::Asset {
public:
    // The held configuration, loading it again when none is held or the held one is gone; null
    // when the resource is missing (the next call tries again).
    static AdConfiguration* ActiveConfiguration();
    static AdConfiguration* LoadConfigurationFromResources();

    const ads::ClientCappingConditionalList& ClientCappingConditionalList() const {
        return _clientCappingConditionalList;
    }
    std::int32_t MaxAdRequestRetries() const { return _maxAdRequestRetries; }

    static void reflect(plat::TypeBuilder<AdConfiguration>& t);

    ads::ClientCappingConditionalList _clientCappingConditionalList;
    std::int32_t _maxAdRequestRetries = 10;
};

}  // namespace zarn::ads
