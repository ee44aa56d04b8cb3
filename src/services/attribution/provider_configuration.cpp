/*
 * Finds the build's attribution settings and keeps the pointer per engine. The first lookup on an
 * engine registers the configuration types, loads the resource and stores the result in a module
 * on that engine; later lookups return the stored pointer. The overload without an argument does
 * the same for the current engine and gives null when there is none.
 */
#include "services/attribution/provider_configuration.hpp"

#include <memory>

#include "platform/assets/resources.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/module.hpp"
#include "platform/engine/type_registry.hpp"
#include "services/attribution/user_attribution_providers.hpp"

namespace zarn::userattribution {

namespace {

// The loaded configuration of one engine; the engine's resources own it.
class ActiveConfigurationModule final : public plat::EngineModule {
public:
    const ProviderConfiguration* Configuration = nullptr;
};

}  // namespace

void ProviderConfiguration::reflect(plat::TypeBuilder<ProviderConfiguration>& t) {
    t.field("Debug", &ProviderConfiguration::Debug).field("EventsPrefix", &ProviderConfiguration::EventsPrefix);
}

const ProviderConfiguration* ProviderConfiguration::ActiveConfiguration() {
    plat::Engine* engine = plat::Engine::try_current();
    return engine ? ActiveConfiguration(*engine) : nullptr;
}

const ProviderConfiguration* ProviderConfiguration::ActiveConfiguration(plat::Engine& engine) {
    auto* cached = engine.module<ActiveConfigurationModule>();
    if (cached && cached->Configuration) return cached->Configuration;
    // The resource's type picks the record; each kind must be known before it is read.
    RegisterConfigurationTypes(engine.type_registry());
    const ProviderConfiguration* loaded =
        plat::Resources::load<ProviderConfiguration>(engine, UserAttributionConstants::ActiveProviderConfigurationPath);
    // A failed load is not cached: the next call registers the types and tries the load again.
    if (!loaded) return nullptr;
    if (!cached) cached = &engine.add_module(std::make_unique<ActiveConfigurationModule>());
    cached->Configuration = loaded;
    return loaded;
}

}  // namespace zarn::userattribution
