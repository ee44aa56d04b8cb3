/*
 * Runs start-up as one coroutine: show the boot screen, load the game references, execute the
 * sequence, then build, initialise and run the game systems. The component only supplies the
 * inputs and receives the results; start copies the inputs into a shared Run, and StartUp works
 * from that. The services object links the steps, as the sequence fills it before the systems are
 * built from it. Success and failure meet again at the end, where the boot screen is unloaded.
 */
#include "bootstrap/entrypoint.hpp"

#include <vector>

#include "bootstrap/bootstrapping.hpp"
#include "bootstrap/framework/bootstrap_log_reporter.hpp"
#include "bootstrap/framework/bootstrapper.hpp"
#include "bootstrap/framework/game_systems_runner.hpp"
#include "bootstrap/game_systems_builder.hpp"
#include "core/log/logs.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/ui_screen.hpp"

namespace zarn::tubeway2 {

// One start-up's state, shared by the start-up coroutine, so the component may go away while it
// runs: the coroutine writes back through a handle only while the component lives.
struct Entrypoint::Run {
    // A handle rather than a pointer, since the component may be destroyed during any wait; it has
    // to be resolved again after each one.
    plat::Handle<Entrypoint> Owner;
    GameReferencesConfigReference References;
    // Read before the start-up's first wait only.
    const plat::Template* BootScreen = nullptr;
    std::shared_ptr<IGameSystemBuilder> Builder;
};

namespace {

// The loads that start-up keeps for the rest of the process.
std::vector<plat::LoadHandleBase>& KeptLoads() {
    // A function-local static is made at first use, so it doesn't depend on the order in which
    // other statics are set up.
    static std::vector<plat::LoadHandleBase> loads;
    return loads;
}

// Hands the reports on to the boot screen's watcher while it is there: they come a yield late,
// so the last ones may come after start-up has unloaded the screen.
class BootScreenWatcher final : public IBootstrapWatcher {
public:
    // The interface has no lifetime to track, so the cast finds the component behind it and the
    // handle follows that. A watcher that is no component would give a null handle, and its
    // reports would be dropped.
    explicit BootScreenWatcher(IBootstrapWatcher& watcher)
        : _watcher(&watcher), _alive(dynamic_cast<plat::Component*>(&watcher)) {}

    void OnBootstrapProgress(const BootstrapProgress& progress) override {
        if (_alive) _watcher->OnBootstrapProgress(progress);
    }
    void OnBootstrapFailure(const BootstrapFailure& failure) override {
        if (_alive) _watcher->OnBootstrapFailure(failure);
    }

private:
    IBootstrapWatcher* _watcher;
    plat::Handle<plat::Component> _alive;
};

// The boot screen, loaded from its template onto the default layer and shown.
UIScreen& ShowBootScreen(const plat::Template* screenTemplate) {
    if (!screenTemplate) throw plat::InvalidOperationException("The entry point has no boot screen template");
    // Both checks look at the template itself, so an unsuitable one throws before any screen has
    // been loaded. StartUp relies on the second check when it dereferences the watcher.
    const UIScreen* source = screenTemplate->root_component<UIScreen>();
    if (!source || !source->owner().get_component<IBootstrapWatcher>())
        throw plat::InvalidOperationException("The boot screen template '" + screenTemplate->name() +
                                              "' has no screen that watches the start-up");
    UIScreen& screen = UIViews::Get(Views::Default()).Load(*source);
    screen.SetActive(true);
    return screen;
}

}  // namespace

// The fields are filled after add_component, which is early enough because awake doesn't read
// them; start does.
Entrypoint& Entrypoint::MakeEntrypoint(GameReferencesConfigReference reference, plat::Template* screen) {
    plat::SceneObject& object = plat::Engine::current().create_object("EntryPoint");
    Entrypoint& entry = object.add_component<Entrypoint>();
    entry._gameReferences = std::move(reference);
    entry._bootScreen = screen;
    return entry;
}

void Entrypoint::start() {
    auto run = std::make_shared<Run>();
    run->Owner = plat::Handle<Entrypoint>(this);
    run->References = _gameReferences;
    run->BootScreen = _bootScreen;
    // Copied here, so a SetSystemBuilder call made after start has no effect on this start-up.
    run->Builder = _builder;
    plat::async::forget(StartUp(std::move(run)));
}

plat::async::Task<GameReferences> Entrypoint::LoadReferences(GameReferencesConfigReference reference) {
    plat::LoadHandle<GameReferencesConfig> handle = plat::current_assets().load<GameReferencesConfig>(reference.key());
    GameReferencesConfig* config = co_await handle;
    // Keeping the handle holds the config asset loaded after this coroutine's own handle is gone.
    // The caller gets a copy of References, not a view into the asset.
    KeptLoads().push_back(handle);
    co_return config->References;
}

plat::async::Task<> Entrypoint::StartUp(std::shared_ptr<Run> run) {
    // Does nothing once the component is gone. Capturing run by reference is fine because the
    // lambda and run live in the same coroutine frame.
    auto setState = [&run](EntryPointState state) {
        if (Entrypoint* self = run->Owner.try_get()) self->_state = state;
    };
    setState(EntryPointState::Initializing);
    plat::async::CancellationSource source;
    plat::Handle<UIScreen> bootScreen;
    std::exception_ptr failure;
    try {
        // Comes before the first co_await: BootScreen is a bare pointer, and Run doesn't keep the
        // template alive across a wait. It also puts the screen up while the references load.
        UIScreen& screen = ShowBootScreen(run->BootScreen);
        bootScreen = plat::Handle<UIScreen>(&screen);
        const bool enableDebugging = false;
        const bool enableFpsCounter = false;
        auto services = std::make_shared<Services>();
        Bootstrapper bootstrapper(
            common::Logs::Bootstrap(),
            std::make_shared<BootScreenWatcher>(*screen.owner().get_component<IBootstrapWatcher>()),
            std::make_shared<BootstrapLogReporter>(common::Logs::Bootstrap()), true);
        const GameReferences references = co_await LoadReferences(run->References);
        // The sequence's items write into the same services object that the systems are built from
        // below, so Execute has to finish before the build.
        const auto sequence = Bootstrapping::MakeDefaultSequence(services, references, enableDebugging);
        co_await bootstrapper.Execute(*sequence, source.token());
        // A builder set on the component replaces the default wiring entirely, including the two
        // enable flags, which it isn't given.
        std::shared_ptr<GameSystems> systems =
            run->Builder ? run->Builder->Build(*services, references)
                         : GameSystemsBuilder::Build(*services, references, [&](GameSystemsBuilder& builder) {
                               builder.EnableDebugging = enableDebugging;
                               builder.EnableFpsCounter = enableFpsCounter;
                           });
        // Awaited before the runner gets the systems, so it isn't handed any that are still
        // initialising.
        co_await systems->Initialize(GameState::None);
        GameSystemsRunner::Run(systems);
        // Stored before the state changes, so whoever sees Initialized also finds Systems()
        // filled. If the component has gone, only this record is skipped; the runner already has
        // the systems.
        if (Entrypoint* self = run->Owner.try_get()) {
            self->_services = services;
            self->_systems = systems;
        }
        setState(EntryPointState::Initialized);
    } catch (...) {
        // Whatever the type, the exception is kept instead of leaving the coroutine, so the
        // clean-up below runs on both paths.
        failure = std::current_exception();
    }
    if (failure) {
        setState(EntryPointState::Error);
        common::Logs::Default().ErrorFormat("Exception in bootstrap: {0}: {1}", plat::type_name_of(failure),
                                            plat::message_of(failure));
        common::Logs::Default().Exception(failure);
        // Tells work that still watches the sequence's token to stop. After a successful start-up
        // the source is disposed without being canceled.
        source.cancel();
    }
    source.dispose();
    // The handle is empty when no boot screen could be shown, and resolves to null if the screen
    // was destroyed meanwhile; either way there is nothing to unload.
    if (UIScreen* screen = bootScreen.try_get()) UIViews::Unload(*screen);
}

void Entrypoint::reflect(plat::TypeBuilder<Entrypoint>& t) {
    t.field("_gameReferences", &Entrypoint::_gameReferences).field("_bootScreen", &Entrypoint::_bootScreen);
}

}  // namespace zarn::tubeway2
