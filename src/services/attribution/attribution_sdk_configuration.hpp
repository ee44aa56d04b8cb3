#pragma once

#include <string>

#include "services/attribution/provider_configuration.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::userattribution {

// The attribution SDK's settings of a build: its key and secret come with the generated resource
// and go to the SDK unchanged. Nothing logs them.
class AttributionSdkConfiguration final : public ProviderConfiguration {
public:
    std::string APIKey;
    std::string APISecret;

    static void reflect(plat::TypeBuilder<AttributionSdkConfiguration>& t);
};

}  // namespace zarn::userattribution
