/*
 * Loads, pulls and prunes whole sets of gamedata, each set being a manifest and the objects it
 * lists. Each of the three operations first resolves the given identifier, then gets the manifest,
 * and from it derives the object identifiers it works on. Load and Prune read the manifest through
 * Loader, while Pull looks in the store and fetches from Source what is not usable there. The
 * shared core holds the readers and is not changed after construction, so operations share no
 * state except what the store itself keeps.
 */
#include "backend/citadel/default_gamedata_manager.hpp"

#include <exception>
#include <utility>

#include "backend/citadel/prioritized_gamedata_reader.hpp"
#include "backend/citadel/tasks.hpp"
#include "backend/citadel/validated.hpp"
#include "backend/model/citadel/citadel_exception.hpp"
#include "platform/async/when_all.hpp"
#include "platform/base/errors.hpp"

namespace zarn::citadel {

using plat::async::CancellationToken;
using plat::async::Task;
using Streamed = Task<std::unique_ptr<plat::Stream>>;

struct DefaultGamedataManager::Core {
    common::Log Logger;
    std::shared_ptr<IGamedataResolver> Resolver;
    // Used directly where the store alone is meant: checking what a pull can skip, writing and
    // pruning.
    std::shared_ptr<IGamedataReadWritePruner> Stored;
    std::shared_ptr<IGamedataReaderStatic> Static;
    // The store, then the shipped files.
    std::shared_ptr<IGamedataReader> Loader;
    // The shipped files, then the remote reader. A pull can therefore copy shipped files into the
    // store without asking the service for them.
    std::shared_ptr<IGamedataReader> Source;
};

namespace {

bool IsCancellation(const std::exception_ptr& failure) { return plat::async::detail::is_cancellation(failure); }

}  // namespace

// The steps, over the shared core so that a task under way keeps it alive.
struct GamedataManagerSteps {
    using Core = DefaultGamedataManager::Core;

    // Joins the set's identifier with each manifest entry's name, filename and key. A manifest
    // with entries "a" and "b" gives two identifiers, and one without entries gives an empty list,
    // with which a load or pull still succeeds.
    static std::vector<GamedataObjectIdentifier> AllObjects(const GamedataIdentifier& set,
                                                            const GamedataManifest& manifest) {
        std::vector<GamedataObjectIdentifier> objects;
        for (const auto& [name, entry] : manifest.Objects) objects.emplace_back(set, name, entry.Filename, entry.Key);
        return objects;
    }

    static Task<GamedataManifest> LoadManifest(std::shared_ptr<Core> core, GamedataIdentifier identifier,
                                               CancellationToken token) {
        try {
            // Awaited inside the try, so that failures which arise while reading or validating
            // also reach the handler and are logged before they pass on.
            co_return co_await Validated::DeserializeAndDispose<GamedataManifest>(
                core->Loader->ReadManifest(identifier, token));
        } catch (...) {
            core->Logger.ErrorFormat("Failing loading gamedata manifest: {0}, error was: {1}", identifier.ToString(),
                                     plat::message_of(std::current_exception()));
            throw;
        }
    }

    static Streamed LoadObject(std::shared_ptr<Core> core, GamedataObjectIdentifier identifier,
                               CancellationToken token) {
        try {
            co_return co_await core->Loader->ReadObject(identifier, token);
        } catch (...) {
            core->Logger.ErrorFormat("Failing loading gamedata object: {0}, error was: {1}", identifier.ToString(),
                                     plat::message_of(std::current_exception()));
            throw;
        }
    }

    // Without a list of names every object of the manifest is loaded; an empty list loads the
    // manifest alone. The result follows the order of the names, and a name given twice is loaded
    // twice, each with its own stream.
    static Task<LoadedGamedata> Load(std::shared_ptr<Core> core, GamedataIdentifier ident,
                                     std::optional<std::vector<std::string>> objectNames, CancellationToken token) {
        const GamedataIdentifier identifier = co_await core->Resolver->Resolve(std::move(ident), token);
        GamedataManifest manifest = co_await LoadManifest(core, identifier, token);
        std::vector<GamedataObjectIdentifier> wanted;
        if (!objectNames) {
            wanted = AllObjects(identifier, manifest);
        } else {
            for (const std::string& name : *objectNames) {
                const auto entry = manifest.Objects.find(name);
                // An unknown name ends the load before the first object read is created, so there
                // are no open streams to give back at this point.
                if (entry == manifest.Objects.end())
                    throw ValidationException("Gamedata set does not contain object: " + name);
                wanted.emplace_back(identifier, name, entry->second.Filename, entry->second.Key);
            }
        }
        std::vector<Streamed> loading;
        loading.reserve(wanted.size());
        // All reads are created before the first is awaited. loading[i] belongs to wanted[i], and
        // the loop below relies on that to pair each stream with its identifier.
        for (const GamedataObjectIdentifier& object : wanted) loading.push_back(LoadObject(core, object, token));
        // Every load is waited for, so that no stream is left open behind a failure.
        std::vector<GamedataObject> objects;
        std::exception_ptr failure;
        for (std::size_t i = 0; i < loading.size(); ++i) {
            try {
                std::unique_ptr<plat::Stream> stream = co_await std::move(loading[i]);
                objects.push_back({wanted[i], std::move(stream)});
            } catch (...) {
                // Keeps the first failure in list order, not in time. With four objects of which
                // the second and third fail, the fourth is still awaited and the second's failure
                // is the one thrown.
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) {
            // Destroys the streams that did open before the failure leaves, as the caller gets no
            // result to own them.
            objects.clear();
            std::rethrow_exception(failure);
        }
        co_return LoadedGamedata{{identifier, std::move(manifest)}, GamedataObjects(std::move(objects))};
    }

    // A usable stored manifest ends the pull of it without touching the sources. Otherwise the
    // handlers fall through to the fetch, which stands outside them because a coroutine cannot
    // await inside a catch block.
    static Task<GamedataManifest> PullManifest(std::shared_ptr<Core> core, GamedataIdentifier identifier,
                                               CancellationToken token) {
        try {
            co_return co_await Validated::DeserializeAndDispose<GamedataManifest>(
                core->Stored->ReadManifest(identifier, token));
        } catch (const NotfoundException&) {
        } catch (const ValidationException& e) {
            core->Logger.WarningFormat("Stored gamedata manifest was invalid: {0}, error was: {1}",
                                       identifier.ToString(), std::string(e.what()));
        } catch (...) {
            // Cancellation is not a sign of an unusable copy. Without this test a cancelled pull
            // would log a warning and go on to fetch.
            if (IsCancellation(std::current_exception())) throw;
            core->Logger.WarningFormat("No stored gamedata manifest available: {0}, error was: {1}",
                                       identifier.ToString(), plat::message_of(std::current_exception()));
        }
        try {
            // The record is validated before the stream is written, so a manifest that fails
            // validation does not replace what is stored.
            Validated::ValidatedStream<GamedataManifest> fetched =
                co_await Validated::DeserializeAndRewind<GamedataManifest>(
                    core->Source->ReadManifest(identifier, token));
            co_await core->Stored->WriteManifest(identifier, *fetched.Stream, token);
            fetched.Stream->close();
            co_return std::move(fetched.Record);
        } catch (...) {
            if (!IsCancellation(std::current_exception()))
                core->Logger.ErrorFormat("Failed reading gamedata manifest from sources: {0}", identifier.ToString());
            throw;
        }
    }

    // Makes sure one object is in the store and returns no data. It follows the same pattern as
    // PullManifest, with the stored copy tried first and the source second.
    static Task<> PullObject(std::shared_ptr<Core> core, GamedataObjectIdentifier identifier, CancellationToken token) {
        try {
            // Opening the stored object is the whole test; its content is not used, so the stream
            // is closed at once and the fetch is skipped.
            std::unique_ptr<plat::Stream> stored = co_await core->Stored->ReadObject(identifier, token);
            stored->close();
            co_return;
        } catch (const NotfoundException&) {
        } catch (const ValidationException& e) {
            core->Logger.WarningFormat("Stored gamedata object was invalid: {0}, error was: {1}", identifier.ToString(),
                                       std::string(e.what()));
        } catch (...) {
            if (IsCancellation(std::current_exception())) throw;
            core->Logger.WarningFormat("No stored gamedata object available: {0}, error was: {1}",
                                       identifier.ToString(), plat::message_of(std::current_exception()));
        }
        try {
            std::unique_ptr<plat::Stream> fetched = co_await core->Source->ReadObject(identifier, token);
            // The store reads from the stream by reference, so the stream has to live and stay
            // open until this await has finished.
            co_await core->Stored->WriteObject(identifier, *fetched, token);
            fetched->close();
        } catch (...) {
            // A cancelled transfer is no error of the source and passes on unlogged. Pull cancels
            // the remaining transfers itself after a fault, and each of them would otherwise add
            // an error entry.
            if (!IsCancellation(std::current_exception()))
                core->Logger.ErrorFormat("Failed reading source object: {0}, error was: {1}", identifier.ToString(),
                                         plat::message_of(std::current_exception()));
            throw;
        }
    }

    // Gets the manifest first, then pulls its objects side by side and returns only when all are
    // done. The manifest is stored before the objects, so after a failed pull the store can hold a
    // manifest without all of its objects; a repeated pull checks each object again and fetches
    // those that are missing.
    static Task<GamedataSet> Pull(std::shared_ptr<Core> core, GamedataIdentifier ident, CancellationToken token) {
        const GamedataIdentifier identifier = co_await core->Resolver->Resolve(std::move(ident), token);
        GamedataManifest manifest = co_await PullManifest(core, identifier, token);
        // Follows the caller's token and can also be cancelled here, which stops the sibling
        // transfers without cancelling anything else of the caller's.
        plat::async::CancellationSource linked = plat::async::CancellationSource::linked({token});
        std::vector<Task<>> pulls;
        // The list is a temporary that ends with the loop. PullObject takes its identifier by
        // value, so the running tasks keep their own copies.
        for (const GamedataObjectIdentifier& object : AllObjects(identifier, manifest))
            pulls.push_back(PullObject(core, object, linked.token()));
        // Passed without a move, since the tasks are awaited again below on either path.
        Task<> faulted = co_await Tasks::WhenAnyFault(pulls);
        if (faulted.is_faulted()) {
            // Has to come before the wait below, which would otherwise last until the other
            // transfers had run to their end.
            linked.cancel();
            // The pull ends once its transfers have stopped, so nothing of it is still writing.
            Task<> stopping = plat::async::when_all(std::move(pulls));
            // What the stopped transfers throw is dropped, being mostly the effect of the cancel.
            // If the second of three objects fails, the other two are cancelled and waited for,
            // and the caller gets the second's failure.
            try {
                co_await std::move(stopping);
            } catch (...) {
            }
            std::rethrow_exception(faulted.exception());
        }
        // Waits for every pull also when no fault was reported, so the set is returned only if
        // none of them throws.
        co_await plat::async::when_all(std::move(pulls));
        co_return GamedataSet{identifier, std::move(manifest)};
    }

    // The manifest has to load before either prune is created, so a set whose manifest cannot be
    // read leaves the store untouched.
    static Task<> Prune(std::shared_ptr<Core> core, GamedataIdentifier ident, CancellationToken token) {
        const GamedataIdentifier identifier = co_await core->Resolver->Resolve(std::move(ident), token);
        const GamedataManifest manifest = co_await LoadManifest(core, identifier, token);
        std::vector<Task<>> pruning;
        pruning.push_back(core->Stored->PruneManifests({identifier}, token));
        pruning.push_back(core->Stored->PruneObjects(AllObjects(identifier, manifest), token));
        co_await plat::async::when_all(std::move(pruning));
    }
};

DefaultGamedataManager::DefaultGamedataManager(common::Log logger, std::shared_ptr<IGamedataResolver> resolver,
                                               std::shared_ptr<IGamedataReadWritePruner> stored,
                                               std::shared_ptr<IGamedataReaderStatic> builtin,
                                               std::shared_ptr<IGamedataReader> remote) {
    // Checked before the two readers are built, so that neither is given a null entry.
    if (!resolver) throw plat::ArgumentNullException("resolver");
    if (!stored) throw plat::ArgumentNullException("stored");
    if (!builtin) throw plat::ArgumentNullException("builtin");
    if (!remote) throw plat::ArgumentNullException("remote");
    // The order in the list is the priority. The pointers are copied here and moved only into the
    // core below, so the core and both readers share the same store and shipped reader.
    auto loader = std::make_shared<PrioritizedGamedataReader>(
        logger, std::vector<std::shared_ptr<IGamedataReader>>{stored, builtin});
    auto source = std::make_shared<PrioritizedGamedataReader>(
        logger, std::vector<std::shared_ptr<IGamedataReader>>{builtin, remote});
    _core = std::make_shared<Core>(Core{std::move(logger), std::move(resolver), std::move(stored), std::move(builtin),
                                        std::move(loader), std::move(source)});
}

Task<LoadedGamedata> DefaultGamedataManager::Load(GamedataIdentifier identifier,
                                                  std::optional<std::vector<std::string>> objectNames,
                                                  CancellationToken token) {
    return GamedataManagerSteps::Load(_core, std::move(identifier), std::move(objectNames), std::move(token));
}

Task<GamedataSet> DefaultGamedataManager::Pull(GamedataIdentifier identifier, CancellationToken token) {
    return GamedataManagerSteps::Pull(_core, std::move(identifier), std::move(token));
}

Task<> DefaultGamedataManager::Prune(GamedataIdentifier identifier, CancellationToken token) {
    return GamedataManagerSteps::Prune(_core, std::move(identifier), std::move(token));
}

// Goes straight to the shipped files' reader, past both prioritized readers, so a stored set
// cannot answer in its place.
Task<std::string> DefaultGamedataManager::ReadManifestKey(CancellationToken token) {
    return _core->Static->ReadManifestKey(std::move(token));
}

}  // namespace zarn::citadel
