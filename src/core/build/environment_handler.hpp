#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/log/log.hpp"
#include "platform/async/task.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::common {

class BuildEnvironment;
class ClientEnvironment;

// Loads the build and client environments that ship in the package and hands the build
// environment to whoever asks for it. The loaded environment and the callbacks are shared by
// every handler; the static members are safe from any thread.
class EnvironmentHandler {
public:
    static constexpr const char* kBuildEnvironmentFile = "environments/environment_build";
    static constexpr const char* kClientEnvironmentFile = "environments/environment_client";

    using BuildEnvironmentCallback = std::function<void(const std::shared_ptr<BuildEnvironment>&)>;
    using ClientEnvironmentCallback = std::function<void(const std::shared_ptr<ClientEnvironment>&)>;
    // Names one registered callback, for removing it; 0 names none.
    using CallbackId = std::uint64_t;

    EnvironmentHandler(Log logger, plat::PackageFiles streamingAssetsReader);

    // Reads both files on the pool, then, on the context that was current here, caches the build
    // environment and calls every OnBuildEnvironmentLoaded callback with it (they stay registered).
    // Warns and does nothing when an environment is cached or this handler is still reading.
    // A failed read is logged as an error naming the file and changes nothing; a later call
    // tries again.
    void LoadEnvironments();
    // Drops the cached environment. InvalidOperationException while this handler is still
    // reading: the load would cache its result right after, so the unload would not hold.
    void UnloadBuildEnvironment();
    bool IsEnvironmentsLoaded() const;

    // The running or last load; not valid before the first.
    const plat::async::Task<>& LoadingTask() const { return _loadingTask; }

    // Calls back at once with the cached environment, else registers the callback for the next
    // load (returning its id; 0 when it was called at once). ArgumentNullException for an empty one.
    static CallbackId RequestBuildEnvironment(BuildEnvironmentCallback callback);
    // As RequestBuildEnvironment, with the build's linked client environment (null when the
    // build's client id matched no client record).
    static CallbackId RequestClientEnvironment(ClientEnvironmentCallback callback);

    static std::shared_ptr<BuildEnvironment> CachedBuildEnvironment();

    // ArgumentNullException for an empty callback. A callback that throws is logged on the
    // loading handler's log; the others still run.
    static CallbackId AddOnBuildEnvironmentLoaded(BuildEnvironmentCallback callback);
    // False when the id names no registered callback.
    static bool RemoveOnBuildEnvironmentLoaded(CallbackId id);

private:
    Log _logger;
    plat::PackageFiles _streamingAssetsReader;
    plat::async::Task<> _loadingTask;
    // Set while the files are being read; cleared before the callbacks run, so that they may
    // unload or load again.
    std::shared_ptr<std::atomic<bool>> _reading = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace zarn::common
