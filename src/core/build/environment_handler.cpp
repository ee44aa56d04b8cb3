/*
 * Reads the build and client environments from package files in the background, links them, caches
 * the result for the whole process and tells callbacks about it. LoadEnvironments starts the read
 * on the pool; AwaitAndPublish waits for it and either logs the failure or hands the record to
 * Publish, which stores it and calls the callbacks. The cache, callback list and id counter sit in
 * one mutex-guarded state common to all handlers, while the reading flag is shared between a
 * handler and its running load.
 */
#include "core/build/environment_handler.hpp"

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/build/build_environment.hpp"
#include "core/build/client_environment.hpp"
#include "core/build/environment_json.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"

namespace zarn::common {

namespace {

struct Registered {
    EnvironmentHandler::CallbackId id;
    EnvironmentHandler::BuildEnvironmentCallback callback;
};

// Copy on write: a load calls a snapshot, so callbacks may register or remove others meanwhile.
using CallbackList = std::vector<Registered>;

struct SharedState {
    std::mutex mutex;
    std::shared_ptr<BuildEnvironment> cached;
    std::shared_ptr<const CallbackList> callbacks = std::make_shared<const CallbackList>();
    // Starts at 1 because RequestBuildEnvironment returns 0 when it has registered nothing.
    EnvironmentHandler::CallbackId nextId = 1;
};

SharedState& Shared() {
    static SharedState state;
    return state;
}

// Caller holds the mutex.
EnvironmentHandler::CallbackId AddLocked(SharedState& state, EnvironmentHandler::BuildEnvironmentCallback callback) {
    auto next = std::make_shared<CallbackList>(*state.callbacks);
    const EnvironmentHandler::CallbackId id = state.nextId++;
    next->push_back({id, std::move(callback)});
    state.callbacks = std::move(next);
    return id;
}

// Which file a failure came from, for the error the load logs.
class EnvironmentFileError : public plat::Exception {
public:
    EnvironmentFileError(std::string file, std::exception_ptr inner)
        : plat::Exception(file + ": " + plat::message_of(inner), inner), _file(std::move(file)) {}
    const std::string& File() const { return _file; }

private:
    std::string _file;
};

// Runs one step and turns whatever it throws into an error naming the file, with the first
// exception kept as the inner one.
template <class F>
auto ForFile(const char* file, F&& step) {
    try {
        return step();
    } catch (...) {
        throw EnvironmentFileError(file, std::current_exception());
    }
}

std::string ReadFile(const plat::PackageFiles& files, const char* file) {
    return ForFile(file, [&] {
        std::string text = files.read_all_text(file);
        // Drops a leading UTF-8 byte order mark, three bytes long, so that parsing starts at the
        // JSON itself.
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        return text;
    });
}

std::shared_ptr<BuildEnvironment> ReadEnvironments(const plat::PackageFiles& files) {
    const std::string buildText = ReadFile(files, EnvironmentHandler::kBuildEnvironmentFile);
    const std::string clientText = ReadFile(files, EnvironmentHandler::kClientEnvironmentFile);
    auto client = std::make_shared<ClientEnvironment>();
    auto build = std::make_shared<BuildEnvironment>();
    // Both texts are read before either is parsed. With both malformed, the error names the client
    // file, as it is parsed first.
    ForFile(EnvironmentHandler::kClientEnvironmentFile, [&] { EnvironmentJson::Overwrite(*client, clientText); });
    ForFile(EnvironmentHandler::kBuildEnvironmentFile, [&] { EnvironmentJson::Overwrite(*build, buildText); });
    // Has to follow the parsing of both files, as it compares their ids. On a mismatch the client
    // record is dropped and the build goes on without one.
    build->TryMatchClientEnvironmentId(std::move(client));
    return build;
}

void Publish(const std::shared_ptr<BuildEnvironment>& environment, const Log& logger) {
    std::shared_ptr<const CallbackList> callbacks;
    {
        SharedState& state = Shared();
        std::lock_guard lock(state.mutex);
        // Cached before the callbacks run, so one that asks for the environment gets it at once.
        state.cached = environment;
        callbacks = state.callbacks;
    }
    // The lock is released by now: std::mutex is not recursive, and a callback that registers or
    // removes another takes it again. A callback removed during this loop is still called, since
    // the snapshot holds it.
    for (const Registered& registered : *callbacks) {
        try {
            registered.callback(environment);
        } catch (...) {
            // One throwing callback does not keep the later ones from running.
            logger.Exception(std::current_exception());
        }
    }
}

// The read runs on the pool. Started outside the coroutine: with g++ 12 a lambda temporary
// inside a co_await expression had its capture destroyed twice.
plat::async::Task<std::shared_ptr<BuildEnvironment>> StartReading(const plat::PackageFiles& files) {
    try {
        return plat::async::run([files] { return ReadEnvironments(files); });
    } catch (...) {
        // As a failed task, a failure to start is logged and clears the reading flag just like a
        // failed read.
        return plat::async::from_exception<std::shared_ptr<BuildEnvironment>>(std::current_exception());
    }
}

// Holds copies only: the handler may be gone by the time the files have been read.
plat::async::Task<> AwaitAndPublish(Log logger, plat::async::Task<std::shared_ptr<BuildEnvironment>> read,
                                    std::shared_ptr<std::atomic<bool>> reading) {
    // Also when the frame is dropped unfinished (its runtime shut down), so a later load can start.
    struct EndReading {
        std::atomic<bool>& flag;
        ~EndReading() { flag.store(false); }
    };
    std::optional<EndReading> endReading(std::in_place, *reading);
    std::shared_ptr<BuildEnvironment> environment;
    try {
        environment = co_await std::move(read);
    } catch (const EnvironmentFileError& e) {
        logger.ErrorFormat("Could not load the environments from \"{0}\": {1}: {2}", e.File(),
                           plat::type_name_of(e.inner()), plat::message_of(e.inner()));
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        logger.ErrorFormat("Could not load the environments: {0}: {1}", plat::type_name_of(failure),
                           plat::message_of(failure));
    }
    // Cleared before the callbacks run; otherwise a callback that calls UnloadBuildEnvironment on
    // this handler would get its still-loading exception.
    endReading.reset();
    if (environment) Publish(environment, logger);
}

}  // namespace

EnvironmentHandler::EnvironmentHandler(Log logger, plat::PackageFiles streamingAssetsReader)
    : _logger(std::move(logger)), _streamingAssetsReader(std::move(streamingAssetsReader)) {}

void EnvironmentHandler::LoadEnvironments() {
    // Refuses while this handler's read runs and also when an environment is already cached,
    // whichever handler loaded it. A failed load caches nothing and clears the flag, so it can be
    // repeated.
    if (IsEnvironmentsLoaded() || _reading->load()) {
        _logger.Warning("Trying to load environments again when it's already loaded");
        return;
    }
    // Set before the read starts, since AwaitAndPublish clears it at the end; set afterwards, it
    // could stay true for good.
    _reading->store(true);
    _loadingTask = AwaitAndPublish(_logger, StartReading(_streamingAssetsReader), _reading);
}

void EnvironmentHandler::UnloadBuildEnvironment() {
    if (_reading->load())
        throw plat::InvalidOperationException("The environments are still loading; unload them once they have loaded.");
    SharedState& state = Shared();
    std::lock_guard lock(state.mutex);
    // Drops the cache's reference only: holders of the shared pointer keep their record, and
    // callbacks stay registered for the next load.
    state.cached.reset();
}

bool EnvironmentHandler::IsEnvironmentsLoaded() const { return CachedBuildEnvironment() != nullptr; }

std::shared_ptr<BuildEnvironment> EnvironmentHandler::CachedBuildEnvironment() {
    SharedState& state = Shared();
    std::lock_guard lock(state.mutex);
    return state.cached;
}

EnvironmentHandler::CallbackId EnvironmentHandler::RequestBuildEnvironment(BuildEnvironmentCallback callback) {
    if (!callback) throw plat::ArgumentNullException("callback");
    std::shared_ptr<BuildEnvironment> cached;
    {
        // Checked and registered under one lock, so a load finishing in between is not missed.
        SharedState& state = Shared();
        std::lock_guard lock(state.mutex);
        // The callback stays registered after the load, so later loads call it again until it is
        // removed.
        if (!state.cached) return AddLocked(state, std::move(callback));
        cached = state.cached;
    }
    // Called outside the lock and before this method returns; an exception from it reaches the
    // caller instead of the log.
    callback(cached);
    return 0;
}

EnvironmentHandler::CallbackId EnvironmentHandler::RequestClientEnvironment(ClientEnvironmentCallback callback) {
    if (!callback) throw plat::ArgumentNullException("callback");
    return RequestBuildEnvironment([callback = std::move(callback)](const std::shared_ptr<BuildEnvironment>& build) {
        // The callback receives null when the build has no linked client record.
        callback(build->ClientEnvironment());
    });
}

// Unlike RequestBuildEnvironment, this does not call back for an environment that is already
// cached.
EnvironmentHandler::CallbackId EnvironmentHandler::AddOnBuildEnvironmentLoaded(BuildEnvironmentCallback callback) {
    if (!callback) throw plat::ArgumentNullException("callback");
    SharedState& state = Shared();
    std::lock_guard lock(state.mutex);
    return AddLocked(state, std::move(callback));
}

bool EnvironmentHandler::RemoveOnBuildEnvironmentLoaded(CallbackId id) {
    SharedState& state = Shared();
    std::lock_guard lock(state.mutex);
    auto next = std::make_shared<CallbackList>();
    for (const Registered& registered : *state.callbacks)
        if (registered.id != id) next->push_back(registered);
    // Equal sizes mean the id was not found: with ids 1, 2 and 3, removing 2 leaves two entries,
    // while removing 0 leaves three and returns false.
    if (next->size() == state.callbacks->size()) return false;
    state.callbacks = std::move(next);
    return true;
}

}  // namespace zarn::common
