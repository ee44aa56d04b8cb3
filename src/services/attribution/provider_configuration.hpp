#pragma once

#include <string>
#include <string_view>

#include "platform/engine/asset.hpp"

namespace plat {
class Engine;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::userattribution {

struct UserAttributionConstants {
    static constexpr std::string_view ActiveProviderConfigurationPath =
        "GeneratedBuildResources/UserAttributionConfiguration";
};

// The attribution settings of a build, a resource generated at build time. A provider's own
// settings derive from it; the resource's type names the derived kind, so loading it as this
// base yields the provider's record.
class ProviderConfiguration : public plat::Asset {
public:
    // Passed to the provider (the SDK's own logging).
    bool Debug = false;
    std::string EventsPrefix;

    // The engine's configuration resource, loaded on first use and kept as long as the engine;
    // null when the build has none (or there is no engine).
    static const ProviderConfiguration* ActiveConfiguration();
    static const ProviderConfiguration* ActiveConfiguration(plat::Engine& engine);

    static void reflect(plat::TypeBuilder<ProviderConfiguration>& t);
};

}  // namespace zarn::userattribution
