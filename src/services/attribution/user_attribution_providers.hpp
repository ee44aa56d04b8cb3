#pragma once

#include "core/log/log.hpp"
#include "services/common/instance_registry.hpp"

namespace plat {
class TypeRegistry;
}

namespace zarn::userattribution {

class BaseProvider;

// The provider kinds, each made with the manager's log.
using ProviderRegistry = common::InstanceRegistry<BaseProvider, const common::Log&>;

// Adds the game's provider kinds; the manager calls it when it is made.
void RegisterProviders(ProviderRegistry& registry);

// The configuration records the generated resource may hold: ProviderConfiguration and each
// provider's own kind, by the type names their resources carry.
void RegisterConfigurationTypes(plat::TypeRegistry& registry);

}  // namespace zarn::userattribution
