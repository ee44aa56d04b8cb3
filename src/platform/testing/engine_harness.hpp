#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "platform/assets/asset_catalog.hpp"
#include "platform/async/task.hpp"
#include "platform/engine/engine.hpp"

namespace plat {
class Preferences;
class TypeRegistry;
}  // namespace plat

namespace plat::testing {

struct HarnessOptions {
    // Mounted, with its package/engine.json applied, when set.
    std::filesystem::path content_root;
    std::uint32_t seed = 1;
    // Registers the types the test's content uses (the assets layer's own are always there).
    std::function<void(TypeRegistry&)> register_types;
    LoadLatency latency = LoadLatency::next_frame();
    // 0: the engine's default (or engine.json's).
    int screen_width = 0, screen_height = 0;
    // A folder to use as the persistent data folder, made when missing and kept after the
    // harness, so that a second harness on it is a restart on the same data. Empty: a fresh
    // temporary folder.
    std::filesystem::path persistent_path;
    // What the simulated network helper reports as it is created; none: nothing (the ping
    // alone decides).
    std::optional<int> network_status;
};

// An engine in virtual time for tests: its persistent data folder is a fresh temporary folder
// (removed with the harness) unless the options name one, its global random is seeded, its
// assets layer is installed, and the simulated native network helper is registered (reporting
// nothing until a test scripts it: native::NetworkConnectionHelperSim::find(engine())).
// Only one engine exists at a time.
class EngineHarness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit EngineHarness(HarnessOptions options = {});
    ~EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    EngineHarness& operator=(const EngineHarness&) = delete;

    Engine& engine() noexcept { return *engine_; }
    AssetCatalog& catalog() noexcept { return *catalog_; }
    const std::filesystem::path& persistent_path() const noexcept { return persistent_; }
    // The engine's stored preferences (in the persistent folder).
    Preferences& preferences();

    void frame(float dt = kFrame);
    void frames(int n, float dt = kFrame);
    // Steps frames until done() holds (checked before the first and after each frame); false
    // when max_frames frames went by without it.
    bool until(const std::function<bool()>& done, int max_frames = 600, float dt = kFrame);
    // Steps frames until the task has ended; false when it is still pending after max_frames.
    template <class T>
    bool complete(const async::Task<T>& task, int max_frames = 600, float dt = kFrame) {
        return until([&task] { return task.is_done(); }, max_frames, dt);
    }
    bool complete(const LoadHandleBase& handle, int max_frames = 600, float dt = kFrame) {
        return until([&handle] { return handle.is_done(); }, max_frames, dt);
    }

private:
    std::filesystem::path persistent_;
    bool owns_persistent_ = true;
    std::unique_ptr<Engine> engine_;
    AssetCatalog* catalog_ = nullptr;
};

}  // namespace plat::testing
