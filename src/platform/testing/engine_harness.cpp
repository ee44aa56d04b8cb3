/*
 * Sets up an engine for a test and tears it down with its folder. The constructor settles the
 * folder, builds the engine, registers the test's types, installs the assets layer and the
 * simulated network helper, then applies latency and screen size. From there frame(), frames() and
 * until() advance it through the engine's step().
 */
#include "platform/testing/engine_harness.hpp"

#include <system_error>

#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/native/network_connection_helper_sim.hpp"
#include "platform/prefs/stored_preferences.hpp"
#include "platform/sys/fs.hpp"

namespace plat::testing {

namespace {
std::filesystem::path make_temp_folder() {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::filesystem::path candidate = base / ("dasher-harness-" + sys::fs::random_file_name());
        std::error_code ec;
        // False when the folder already exists or cannot be made, so a returned folder is one this
        // call created, and the harness may later delete it whole.
        if (std::filesystem::create_directory(candidate, ec)) return candidate;
    }
    throw IOException("Could not make a temporary persistent folder under " + base.string());
}
}  // namespace

EngineHarness::EngineHarness(HarnessOptions options)
    : persistent_(options.persistent_path.empty() ? make_temp_folder() : options.persistent_path),
      owns_persistent_(options.persistent_path.empty()) {
    try {
        if (!owns_persistent_) sys::fs::create_directories(persistent_);
        EngineConfig config;
        config.persistent_data_path = persistent_;
        config.content_root = options.content_root;
        if (!options.content_root.empty()) config.package_root = options.content_root / "package";
        config.seed = options.seed;
        engine_ = std::make_unique<Engine>(config);
        if (options.register_types) options.register_types(engine_->type_registry());
        catalog_ = &install_assets(*engine_);
        native::NetworkConnectionHelperSim::install(*engine_).set_initial_status(options.network_status);
        catalog_->set_latency(options.latency);
        if (options.screen_width > 0 && options.screen_height > 0)
            engine_->screen().set_size(options.screen_width, options.screen_height);
    } catch (...) {
        // The destructor does not run when the constructor throws, so its cleanup is repeated
        // here. The error_code overload keeps a failed removal from replacing the original
        // exception.
        engine_.reset();
        if (owns_persistent_) {
            std::error_code ec;
            std::filesystem::remove_all(persistent_, ec);
        }
        throw;
    }
}

EngineHarness::~EngineHarness() {
    // The engine goes first, while its persistent folder still exists.
    engine_.reset();
    if (owns_persistent_) {
        std::error_code ec;
        std::filesystem::remove_all(persistent_, ec);
    }
}

Preferences& EngineHarness::preferences() { return stored_preferences(*engine_); }

void EngineHarness::frame(float dt) { engine_->step(dt); }

void EngineHarness::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine_->step(dt);
}

bool EngineHarness::until(const std::function<bool()>& done, int max_frames, float dt) {
    // With max_frames at 0 this is the one check and nothing is stepped; with 3, done() is called
    // at most four times.
    if (done()) return true;
    for (int i = 0; i < max_frames; ++i) {
        engine_->step(dt);
        if (done()) return true;
    }
    return false;
}

}  // namespace plat::testing
