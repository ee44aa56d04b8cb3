/*
 * Runs a gamedata update as separate steps over one shared Core. UpdateManifest records the newest
 * identifier, StageGamedataUpdate pulls it, and ApplyGamedataUpdate writes it to the state store
 * as the pin; a later ReadCurrentGamedataKey then finds that pin, and LoadGamedata loads by it.
 * Staging needs a latest identifier and applying needs a staged one, so the steps throw when
 * called out of order. The public methods only hand Core to the coroutines in CitadelServiceSteps.
 * Staged state lives in memory alone, while experiment, override and pin go through the state
 * store.
 */
#include "backend/citadel/default_citadel_service.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <mutex>
#include <utility>

#include "backend/citadel/i_gamedata_reader.hpp"
#include "backend/model/citadel/citadel_exception.hpp"
#include "backend/model/citadel/pinned_gamedata.hpp"
#include "platform/base/errors.hpp"

namespace zarn::citadel {

using plat::async::CancellationToken;
using plat::async::Task;

// The constructor fills everything above Mutex and no step changes it afterwards, so the steps
// read those members without locking. The members below Mutex change while tasks run and need the
// lock.
struct DefaultCitadelService::Core {
    common::Log Logger = common::Log::Null();
    ClientIdentifier Identifier;
    std::shared_ptr<IClientManifestManager> ManifestManager;
    std::shared_ptr<IGamedataManager> GamedataManager;
    std::shared_ptr<IGamedataStatic> GamedataStatic;  // null when the manager offers no shipped key
    std::shared_ptr<IGamedataResolver> GamedataResolver;
    std::shared_ptr<IGamedataReferenceIndexReader> GamedataIndexReader;
    std::shared_ptr<IStateManager> StateManager;

    // The update writes these on a worker while the start-up items read them on others.
    mutable std::mutex Mutex;
    // The experiment the client asks for. Its variant goes into the manifest request, and it can
    // differ from the experiment of the gamedata in use until an update is staged and applied.
    ClientExperiment ExperimentTarget;
    std::optional<ClientExperiment> ExperimentLoaded;
    std::optional<ClientExperiment> ExperimentStaged;
    // What the next staging pulls; empty means nothing is pending. UpdateManifest overwrites it,
    // whereas LoadManifest and LoadGamedata only fill it when it is empty, so a load never
    // replaces the result of an update.
    GamedataIdentifier GamedataLatest;
    // Non-empty only between a successful staging and the end of its apply.
    GamedataIdentifier GamedataStaged;
    GamedataIdentifier GamedataForced;
    std::optional<GamedataSet> GamedataLoaded;

    // Takes Mutex itself, and std::mutex is not recursive, so calling this with the lock held
    // would deadlock.
    ClientIdentifier TargetIdentifier() const {
        std::lock_guard lock(Mutex);
        return Identifier.WithVariant(ExperimentTarget.Variant);
    }
};

namespace {

// The state store's value types: one per key, the same for reads and writes (the store's cache
// answers only reads of the type that was written).
using StoredExperiment = std::optional<ClientExperiment>;
using StoredOverride = std::optional<GamedataReference>;
using StoredPin = std::optional<PinnedGamedata>;

// Empty text counts as blank, since all_of is true for an empty range. The unsigned char parameter
// matters: std::isspace is undefined for negative char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool IsEmpty(const GamedataIdentifier& identifier) { return GamedataIdentifier::IsNullOrEmpty(&identifier); }

}  // namespace

// The steps are static coroutines that take the shared_ptr by value, so the coroutine frame owns a
// reference to Core. A member coroutine would keep only a raw this pointer, which dangles once the
// facade is destroyed.
struct CitadelServiceSteps {
    using Core = DefaultCitadelService::Core;
    using CurrentGamedataKey = DefaultCitadelService::CurrentGamedataKey;

    // Tries the sources from strongest to weakest and returns at the first usable key. With an
    // override "a" and a pin "b" the result is "a"; once the override is cleared it is "b".
    // Nothing is cached here, so each call sees the stored state of that moment.
    static Task<CurrentGamedataKey> ReadCurrentGamedataKey(std::shared_ptr<Core> core, CancellationToken token) {
        GamedataIdentifier forced;
        {
            // Copied out in a short scope so that the lock is released before the first co_await.
            // A coroutine may resume on another thread, and a std::mutex must be unlocked by the
            // thread that locked it. The other steps keep to the same pattern.
            std::lock_guard lock(core->Mutex);
            forced = core->GamedataForced;
        }
        if (!IsEmpty(forced))
            co_return CurrentGamedataKey{forced.Key, ClientExperiment::Default(), GamedataOrigin::Forced};

        const StoredOverride override =
            co_await core->StateManager->Read<StoredOverride>(DefaultCitadelService::OverrideKey, std::nullopt, token);
        // A stored override with an empty reference counts as no override.
        if (override && !override->Reference.empty())
            co_return CurrentGamedataKey{override->Reference, ClientExperiment::Default(), GamedataOrigin::Override};

        const StoredPin pinned =
            co_await core->StateManager->Read<StoredPin>(DefaultCitadelService::PinnedKey, std::nullopt, token);
        // A pin holds only for the client version that wrote it. A pin made by version 1.2 is
        // passed over by client 1.3, which goes on to the shipped key.
        if (pinned && pinned->Version == core->Identifier.Version && !pinned->Key.empty())
            co_return CurrentGamedataKey{pinned->Key, pinned->Experiment, GamedataOrigin::Pinned};

        if (!core->GamedataStatic) throw UnavailableException("No static manifest key available");
        std::string key = co_await core->GamedataStatic->ReadManifestKey(token);
        if (key.empty()) throw UnavailableException("No gamedata key available");
        co_return CurrentGamedataKey{std::move(key), ClientExperiment::Default(), GamedataOrigin::Static};
    }

    // Compares the key in use with the one the manifest offers and records what staging should
    // pull. It downloads no gamedata itself.
    static Task<ManifestUpdate> UpdateManifest(std::shared_ptr<Core> core, CancellationToken token) {
        // Both run at once; both are waited for before either's failure passes on.
        Task<ClientManifest> pulling = core->ManifestManager->Pull(core->TargetIdentifier(), token);
        Task<CurrentGamedataKey> choosing = ReadCurrentGamedataKey(core, token);
        // Holding the exception instead of letting it escape lets the second await run even if the
        // first one threw.
        std::exception_ptr failure;
        ClientManifest manifest;
        CurrentGamedataKey current;
        try {
            manifest = co_await std::move(pulling);
        } catch (...) {
            failure = std::current_exception();
        }
        try {
            current = co_await std::move(choosing);
        } catch (...) {
            // When both tasks fail, the manifest's failure is the one reported and this one is
            // dropped.
            if (!failure) failure = std::current_exception();
        }
        if (failure) std::rethrow_exception(failure);

        const GamedataIdentifier chosen{core->Identifier.Game, current.Key};
        const std::optional<GamedataIdentifier> offered =
            manifest.Gamedata.empty() ? std::nullopt
                                      : std::optional<GamedataIdentifier>({core->Identifier.Game, manifest.Gamedata});
        // Forced and override keys beat the manifest: the chosen key becomes the latest one and
        // the offered key is ignored.
        const bool overridden = current.Origin == GamedataOrigin::Override || current.Origin == GamedataOrigin::Forced;
        {
            std::lock_guard lock(core->Mutex);
            core->GamedataLatest = overridden ? chosen : offered.value_or(GamedataIdentifier::Empty());
        }
        // With "a" pinned, a manifest offering "b" gives true and one offering "a" gives false. An
        // overridden key always gives true, even when it equals the offered one.
        const bool available = overridden || !offered || chosen != *offered;
        co_return ManifestUpdate{std::move(manifest), available};
    }

    // Pulls the latest gamedata without making it current; the key in use changes only when the
    // apply step writes the pin.
    static Task<GamedataSet> StageGamedataUpdate(std::shared_ptr<Core> core, CancellationToken token) {
        GamedataIdentifier latest;
        {
            std::lock_guard lock(core->Mutex);
            latest = core->GamedataLatest;
            if (IsEmpty(latest)) throw CitadelException("No pending gamedata update");
            // Staging the same identifier twice without an apply in between is refused. A failed
            // pull leaves GamedataStaged untouched, so it can be tried again.
            if (latest == core->GamedataStaged) throw CitadelException("Update is already staged");
        }
        GamedataSet set = co_await core->GamedataManager->Pull(latest, token);
        {
            std::lock_guard lock(core->Mutex);
            core->GamedataStaged = set.Identifier;
            const ClientExperiment& target = core->ExperimentTarget;
            // The target variant is kept only if the pulled set was really built for it. For
            // target variant "b" and a set of variant "a", the experiment name stays but the
            // variant falls back to the default.
            core->ExperimentStaged = target.Variant == set.Manifest.Variant()
                                         ? target
                                         : ClientExperiment(target.Experiment, ClientExperiment::DefaultVariant);
        }
        co_return set;
    }

    // Makes the staged set current by pinning it, then tidies up. The pin is written first: if
    // that write throws, nothing has been pruned and the staged fields remain, so the apply can be
    // repeated.
    static Task<> ApplyGamedataUpdate(std::shared_ptr<Core> core, CancellationToken token) {
        GamedataIdentifier staged;
        std::optional<ClientExperiment> experiment;
        {
            std::lock_guard lock(core->Mutex);
            staged = core->GamedataStaged;
            experiment = core->ExperimentStaged;
        }
        if (IsEmpty(staged)) throw CitadelException("No staged gamedata update");
        const StoredPin pin = PinnedGamedata{core->Identifier.Version, staged.Key, experiment};
        co_await core->StateManager->Write<StoredPin>(DefaultCitadelService::PinnedKey, pin, token);

        // The pin is already stored here, so a failed prune, a cancelled one included, is logged
        // and does not fail the update.
        std::exception_ptr pruneFailure;
        try {
            co_await core->GamedataManager->Prune(staged, token);
        } catch (...) {
            pruneFailure = std::current_exception();
        }
        if (pruneFailure) {
            core->Logger.WarningFormat("failed pruning gamedata while apply update for: {0}", staged.ToString());
            core->Logger.Exception(pruneFailure);
        }
        // Cleared last, which ends this update; another apply needs a new staging first.
        std::lock_guard lock(core->Mutex);
        core->ExperimentStaged.reset();
        core->GamedataStaged = GamedataIdentifier::Empty();
    }

    static Task<ClientManifest> LoadManifest(std::shared_ptr<Core> core, CancellationToken token) {
        ClientManifest manifest = co_await core->ManifestManager->Load(core->TargetIdentifier(), token);
        std::lock_guard lock(core->Mutex);
        // Fills the gap when no update has run yet, so that staging has something to pull. A
        // latest identifier that is already known, such as a forced one, stays.
        if (IsEmpty(core->GamedataLatest) && !IsBlank(manifest.Gamedata))
            core->GamedataLatest = {core->Identifier.Game, manifest.Gamedata};
        co_return manifest;
    }

    // Resolves the key, loads that set and reports which source the key came from. The key is read
    // once, so the origin and the loaded set belong together even if the stored state changes
    // meanwhile.
    static Task<GamedataWithMetaInformation> LoadGamedata(std::shared_ptr<Core> core,
                                                          std::optional<std::vector<std::string>> objectNames,
                                                          CancellationToken token) {
        const CurrentGamedataKey current = co_await ReadCurrentGamedataKey(core, token);
        // A pin may carry no experiment; the default one then stands in for it.
        const ClientExperiment experiment = current.Experiment.value_or(ClientExperiment::Default());
        const GamedataIdentifier identifier{core->Identifier.Game, current.Key};
        // An override or forced set may not be stored yet.
        if (current.Origin == GamedataOrigin::Override || current.Origin == GamedataOrigin::Forced)
            (void)co_await core->GamedataManager->Pull(identifier, token);
        LoadedGamedata loaded = co_await core->GamedataManager->Load(identifier, std::move(objectNames), token);
        {
            std::lock_guard lock(core->Mutex);
            // The copies under the lock must come before the return statement, which moves the set
            // out of loaded.
            core->GamedataLoaded = loaded.Set;
            core->ExperimentLoaded = experiment;
            if (IsEmpty(core->GamedataLatest)) core->GamedataLatest = loaded.Set.Identifier;
        }
        co_return GamedataWithMetaInformation{experiment, current.Origin, std::move(loaded.Set),
                                              std::move(loaded.Objects)};
    }
};

DefaultCitadelService::DefaultCitadelService(common::Log logger, ClientIdentifier clientIdentifier,
                                             std::shared_ptr<IClientManifestManager> manifestManager,
                                             std::shared_ptr<IGamedataManager> gamedataManager,
                                             std::shared_ptr<IGamedataResolver> gamedataResolver,
                                             std::shared_ptr<IGamedataReferenceIndexReader> gamedataIndexReader,
                                             std::shared_ptr<IStateManager> stateManager,
                                             std::optional<Configuration> configuration)
    : _core(std::make_shared<Core>()) {
    if (!manifestManager) throw plat::ArgumentNullException("manifestManager");
    if (!gamedataManager) throw plat::ArgumentNullException("gamedataManager");
    if (!stateManager) throw plat::ArgumentNullException("stateManager");
    _core->Logger = logger.ChannelPtr() ? std::move(logger) : common::Log::Null();
    _core->Identifier = clientIdentifier.WithoutVariant();
    _core->ManifestManager = std::move(manifestManager);
    // The cast must come before the next line, which moves gamedataManager away and would leave a
    // null pointer to cast.
    _core->GamedataStatic = std::dynamic_pointer_cast<IGamedataStatic>(gamedataManager);
    _core->GamedataManager = std::move(gamedataManager);
    _core->GamedataResolver = std::move(gamedataResolver);
    _core->GamedataIndexReader = std::move(gamedataIndexReader);
    _core->StateManager = std::move(stateManager);
    // Restores the experiment saved by SetExperiment in an earlier run, before any task can ask
    // for the target identifier.
    _core->ExperimentTarget = _core->StateManager->Read<StoredExperiment>(ExperimentKey, ClientExperiment::Default())
                                  .value_or(ClientExperiment::Default());
    const GamedataIdentifier forced = configuration ? configuration->ForcedGamedataReference : GamedataIdentifier{};
    // Seeding the latest identifier lets a forced set be staged without a manifest update first.
    // Without a configuration both stay empty, which means not forced.
    _core->GamedataLatest = forced;
    _core->GamedataForced = forced;
}

const ClientIdentifier& DefaultCitadelService::Identifier() const { return _core->Identifier; }

Task<ManifestUpdate> DefaultCitadelService::UpdateManifest(CancellationToken token) {
    return CitadelServiceSteps::UpdateManifest(_core, std::move(token));
}
Task<GamedataSet> DefaultCitadelService::StageGamedataUpdate(CancellationToken token) {
    return CitadelServiceSteps::StageGamedataUpdate(_core, std::move(token));
}
Task<> DefaultCitadelService::ApplyGamedataUpdate(CancellationToken token) {
    return CitadelServiceSteps::ApplyGamedataUpdate(_core, std::move(token));
}
Task<ClientManifest> DefaultCitadelService::LoadManifest(CancellationToken token) {
    return CitadelServiceSteps::LoadManifest(_core, std::move(token));
}
Task<GamedataWithMetaInformation> DefaultCitadelService::LoadGamedataWithMetaInformation(
    std::optional<std::vector<std::string>> objectNames, CancellationToken token) {
    return CitadelServiceSteps::LoadGamedata(_core, std::move(objectNames), std::move(token));
}
Task<DefaultCitadelService::CurrentGamedataKey> DefaultCitadelService::ReadCurrentGamedataKey(CancellationToken token) {
    return CitadelServiceSteps::ReadCurrentGamedataKey(_core, std::move(token));
}

// Memory changes before the write is started, so the next manifest request already uses the new
// variant. If the write fails, the new target still holds for this run but is not restored by the
// next one.
Task<> DefaultCitadelService::SetExperiment(ClientExperiment experiment, CancellationToken token) {
    {
        std::lock_guard lock(_core->Mutex);
        _core->ExperimentTarget = experiment;
    }
    return _core->StateManager->Write<StoredExperiment>(ExperimentKey, std::move(experiment), std::move(token));
}
// Only the store changes. The next key read picks the override up, unless a forced key is set,
// which still wins.
Task<> DefaultCitadelService::SetOverride(GamedataReference reference, CancellationToken token) {
    return _core->StateManager->Write<StoredOverride>(OverrideKey, std::move(reference), std::move(token));
}
Task<> DefaultCitadelService::ClearOverride(CancellationToken token) {
    return _core->StateManager->Clear(OverrideKey, std::move(token));
}
// The next key read falls through to the shipped key, unless a forced key or an override comes
// first. A staged update stays staged and can still be applied.
Task<> DefaultCitadelService::ClearPinned(CancellationToken token) {
    return _core->StateManager->Clear(PinnedKey, std::move(token));
}

}  // namespace zarn::citadel
