/*
 * Gets a validated client manifest either offline or from the service. Load tries the stored copy
 * and then the shipped one, and writes nothing. Pull reads from the remote source, validates the
 * record and only then writes the same stream to the store, where a later Load with the same
 * identifier looks first. The public methods only forward to static coroutines, which share one
 * core of logger and readers.
 */
#include "backend/citadel/default_client_manifest_manager.hpp"

#include <exception>
#include <utility>

#include "backend/citadel/validated.hpp"
#include "backend/model/citadel/citadel_exception.hpp"
#include "platform/base/errors.hpp"

namespace zarn::citadel {

using plat::async::CancellationToken;
using plat::async::Task;
using Streamed = Task<std::unique_ptr<plat::Stream>>;

struct DefaultClientManifestManager::Core {
    common::Log Logger;
    std::shared_ptr<IClientManifestReadWriter> Stored;
    std::shared_ptr<IClientManifestReader> Builtin;
    std::shared_ptr<IClientManifestReader> Source;
};

// A friend of the manager, so it can name the private Core. Its functions are static and take the
// core by value: the coroutine frame then owns a reference, and a running task does not depend on
// the manager object still existing.
struct ClientManifestManagerSteps {
    using Core = DefaultClientManifestManager::Core;

    // The stored copy first, then the shipped one: when the stored copy cannot be opened, and also
    // when it opens but does not parse or is not valid. When neither serves, the shipped
    // reader's failure passes on.
    static Task<ClientManifest> Load(std::shared_ptr<Core> core, ClientIdentifier identifier, CancellationToken token) {
        // Stays null when opening fails, which is what leads past the block below to the shipped
        // copy.
        std::unique_ptr<plat::Stream> stored;
        try {
            stored = co_await core->Stored->ReadClientManifest(identifier, token);
        } catch (...) {
            // A cancelled load must end here; treated like a missing copy, it would go on to read
            // the shipped manifest.
            if (plat::async::detail::is_cancellation(std::current_exception())) throw;
        }
        if (stored) {
            try {
                // The helper takes a task, so the stream that is already open is wrapped in a
                // finished one. The await has to stay inside the try, or the two handlers would
                // not see its failures.
                co_return co_await Validated::DeserializeAndDispose<ClientManifest>(
                    plat::async::from_result(std::move(stored)));
            } catch (const ParsingException& e) {
                core->Logger.WarningFormat(
                    "Stored client manifest was invalid: {0}, error was: {1}, using the shipped one",
                    identifier.ToString(), std::string(e.what()));
            } catch (const ValidationException& e) {
                core->Logger.WarningFormat(
                    "Stored client manifest was invalid: {0}, error was: {1}, using the shipped one",
                    identifier.ToString(), std::string(e.what()));
            }
        }
        co_return co_await Validated::DeserializeAndDispose<ClientManifest>(
            core->Builtin->ReadClientManifest(identifier, token));
    }

    static Streamed PullAnyVersion(std::shared_ptr<Core> core, ClientIdentifier identifier, CancellationToken token) {
        if (identifier.IsVariant()) {
            try {
                co_return co_await core->Source->ReadClientManifest(identifier, token);
            } catch (const NotfoundException&) {
                // The service has no manifest for this variant: the default one serves.
            }
        }
        // Reached for an identifier without a variant, or after the variant was not found. Any
        // other failure of the variant's read has already passed to the caller.
        co_return co_await core->Source->ReadClientManifest(identifier.WithoutVariant(), token);
    }

    static Task<ClientManifest> Pull(std::shared_ptr<Core> core, ClientIdentifier identifier, CancellationToken token) {
        Validated::ValidatedStream<ClientManifest> pulled =
            co_await Validated::DeserializeAndRewind<ClientManifest>(PullAnyVersion(core, identifier, token));
        // Stored under the requested identifier even when the default manifest answered, so a
        // later load for that variant finds it. The record was deserialized first: a manifest that
        // fails there leaves the stored copy as it was.
        co_await core->Stored->WriteClientManifest(identifier, *pulled.Stream, token);
        pulled.Stream->close();
        co_return std::move(pulled.Record);
    }
};

DefaultClientManifestManager::DefaultClientManifestManager(common::Log logger,
                                                           std::shared_ptr<IClientManifestReadWriter> stored,
                                                           std::shared_ptr<IClientManifestReader> builtin,
                                                           std::shared_ptr<IClientManifestReader> remote) {
    // Checked before the moves below, while the parameters still hold their pointers.
    if (!stored) throw plat::ArgumentNullException("stored");
    if (!builtin) throw plat::ArgumentNullException("builtin");
    if (!remote) throw plat::ArgumentNullException("remote");
    _core = std::make_shared<Core>(Core{std::move(logger), std::move(stored), std::move(builtin), std::move(remote)});
}

Task<ClientManifest> DefaultClientManifestManager::Load(ClientIdentifier identifier, CancellationToken token) {
    return ClientManifestManagerSteps::Load(_core, std::move(identifier), std::move(token));
}

Task<ClientManifest> DefaultClientManifestManager::Pull(ClientIdentifier identifier, CancellationToken token) {
    return ClientManifestManagerSteps::Pull(_core, std::move(identifier), std::move(token));
}

}  // namespace zarn::citadel
