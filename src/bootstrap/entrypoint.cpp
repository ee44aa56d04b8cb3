#include "bootstrap/entrypoint.hpp"

#include <vector>

#include "bootstrap/bootstrapping.hpp"
#include "bootstrap/framework/bootstrap_log_reporter.hpp"
#include "bootstrap/framework/bootstrapper.hpp"
#include "bootstrap/framework/game_systems_runner.hpp"
#include "bootstrap/game_systems_builder.hpp"
#include "core/log/logs.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

// One start-up's state, shared by the start-up coroutine, so the component may go away while it
// runs: the coroutine writes back through a handle only while the component lives.
struct Entrypoint::Run {
    plat::Handle<Entrypoint> Owner;
    GameReferencesConfigReference References;
    std::shared_ptr<IGameSystemBuilder> Builder;
};

namespace {

// The loads that start-up keeps for the rest of the process.
std::vector<plat::LoadHandleBase>& KeptLoads() {
    static std::vector<plat::LoadHandleBase> loads;
    return loads;
}

}  // namespace

Entrypoint& Entrypoint::MakeEntrypoint(GameReferencesConfigReference reference) {
    plat::SceneObject& object = plat::Engine::current().create_object("EntryPoint");
    Entrypoint& entry = object.add_component<Entrypoint>();
    entry._gameReferences = std::move(reference);
    return entry;
}

void Entrypoint::start() {
    auto run = std::make_shared<Run>();
    run->Owner = plat::Handle<Entrypoint>(this);
    run->References = _gameReferences;
    run->Builder = _builder;
    plat::async::forget(StartUp(std::move(run)));
}

plat::async::Task<GameReferences> Entrypoint::LoadReferences(GameReferencesConfigReference reference) {
    plat::LoadHandle<GameReferencesConfig> handle = plat::current_assets().load<GameReferencesConfig>(reference.key());
    GameReferencesConfig* config = co_await handle;
    KeptLoads().push_back(handle);
    co_return config->References;
}

plat::async::Task<> Entrypoint::StartUp(std::shared_ptr<Run> run) {
    auto setState = [&run](EntryPointState state) {
        if (Entrypoint* self = run->Owner.try_get()) self->_state = state;
    };
    setState(EntryPointState::Initializing);
    // The boot screen comes with the UI; start-up runs without one until then.
    const bool enableDebugging = false;
    const bool enableFpsCounter = false;
    auto services = std::make_shared<Services>();
    Bootstrapper bootstrapper(common::Logs::Bootstrap(), nullptr,
                              std::make_shared<BootstrapLogReporter>(common::Logs::Bootstrap()), true);
    plat::async::CancellationSource source;
    std::exception_ptr failure;
    try {
        const GameReferences references = co_await LoadReferences(run->References);
        const auto sequence = Bootstrapping::MakeDefaultSequence(*services, references, enableDebugging);
        co_await bootstrapper.Execute(*sequence, source.token());
        std::shared_ptr<GameSystems> systems =
            run->Builder ? run->Builder->Build(*services, references)
                         : GameSystemsBuilder::Build(*services, references, [&](GameSystemsBuilder& builder) {
                               builder.EnableDebugging = enableDebugging;
                               builder.EnableFpsCounter = enableFpsCounter;
                           });
        co_await systems->Initialize(GameState::None);
        GameSystemsRunner::Run(systems);
        if (Entrypoint* self = run->Owner.try_get()) {
            self->_services = services;
            self->_systems = systems;
        }
        setState(EntryPointState::Initialized);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        setState(EntryPointState::Error);
        common::Logs::Default().ErrorFormat("Exception in bootstrap: {0}: {1}", plat::type_name_of(failure),
                                            plat::message_of(failure));
        common::Logs::Default().Exception(failure);
        source.cancel();
    }
    source.dispose();
}

void Entrypoint::reflect(plat::TypeBuilder<Entrypoint>& t) { t.field("_gameReferences", &Entrypoint::_gameReferences); }

}  // namespace zarn::tubeway2
