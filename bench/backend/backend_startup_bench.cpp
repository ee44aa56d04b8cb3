// The offline backend items of start-up in process, on the shipped content and settings (every
// address a closed port of this machine): "network" (its ping refused), then "citadel",
// "environment" and "auth" (no stored account, its registration refused) beside "load", each to
// its completion, as the default sequence runs them. "items_cpu_us" is the process CPU time they
// take, to be read against an offline start to Home of about 100 ms; "items_us" the wall time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "backend/auth/auth_service_bootstrapper.hpp"
#include "backend/citadel/citadel_update_bootstrapper.hpp"
#include "backend/citadel/gamedata_ready_signals.hpp"
#include "backend/citadel/meta_environment_bootstrapper.hpp"
#include "backend/citadel/meta_gamedata_bootstrapper.hpp"
#include "backend/model/auth/auth_service.hpp"
#include "backend/network/network_service_bootstrapper.hpp"
#include "bootstrap/model/services.hpp"
#include "core/log/log.hpp"
#include "core/settings/settings.hpp"
#include "meta/model/gamedata/gamedata_service.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/native/network_connection_helper_sim.hpp"
#include "platform/package/package_files.hpp"
#include "platform/sys/fs.hpp"
#include "startup_bench_support.hpp"

namespace {

using zarn::bench::CpuSeconds;
using zarn::bench::NoContext;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using plat::async::Task;
using zarn::tubeway2::Services;

const fs::path kPackage = fs::path(ZARN_SOURCE_DIR) / "content" / "package";

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Frames until the item has ended, in real time: its limits are those of a start of the game.
template <class T>
void Finish(plat::Engine& engine, const Task<T>& task, const char* item) {
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (!task.is_done() && Clock::now() < until) engine.step(1.0f / 60.0f);
    if (task.is_succeeded()) return;
    std::fprintf(stderr, "\"%s\" did not complete: %s\n", item,
                 task.is_done() ? plat::message_of(task.exception()).c_str() : "still running");
    std::abort();
}

// "environment" then "auth", as the sequence "meta" runs them.
Task<> Meta(zarn::tubeway2::MetaEnvironmentBootstrapper& environment, zarn::tubeway2::AuthServiceBootstrapper& auth,
            const NoContext& context) {
    co_await environment.Execute(context);
    co_await auth.Execute(context);
}

void OfflineItems(plat::Engine& engine) {
    Services services;
    const NoContext context;
    zarn::tubeway2::NetworkServiceBootstrapper network(services);
    Finish(engine, network.Execute(context), "network");

    auto signals = std::make_shared<zarn::tubeway2::GamedataReadySignals>();
    zarn::tubeway2::CitadelUpdateBootstrapper update(services, std::chrono::seconds(10), signals);
    zarn::tubeway2::MetaEnvironmentBootstrapper environment(services, signals->ManifestReady.task());
    zarn::tubeway2::AuthServiceBootstrapper auth(services);
    zarn::tubeway2::MetaGamedataBootstrapper load(services, signals->GamedataReady.task());
    const Task<> updateDone = update.Execute(context);
    const Task<> metaDone = Meta(environment, auth, context);
    const Task<> loadDone = load.Execute(context);
    Finish(engine, updateDone, "citadel");
    Finish(engine, metaDone, "environment, auth");
    Finish(engine, loadDone, "load");
    if (services.Auth->GetUser().second != zarn::auth::meta::AuthState::None) std::abort();
    benchmark::DoNotOptimize(services.GamedataService->Collection());
}

void BM_OfflineBackendItems(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("backend_startup_bench_" + plat::sys::fs::random_file_name());
    Clock::duration wall{};
    double cpu = 0.0;
    for (auto _ : state) {
        // A new engine for every start: the connectivity listener is the process's, released
        // with its engine.
        state.PauseTiming();
        plat::EngineConfig config;
        config.real_time = true;
        config.persistent_data_path = root / "data";
        config.keystore_path = root / "keys";
        config.package_root = kPackage;
        auto engine = std::make_unique<plat::Engine>(config);
        // As dasher does: the native network helper reports nothing, the ping decides.
        plat::native::NetworkConnectionHelperSim::install(*engine);
        zarn::common::Settings::Configure(root / "data", plat::PackageFiles(kPackage));
        state.ResumeTiming();

        const double c0 = CpuSeconds();
        const auto t0 = Clock::now();
        OfflineItems(*engine);
        wall += Clock::now() - t0;
        cpu += CpuSeconds() - c0;

        state.PauseTiming();
        engine.reset();
        zarn::common::Settings::Reset();
        state.ResumeTiming();
    }
    if (plat::sys::fs::exists(root / "data" / "auth" / "prod" / "identity")) std::abort();
    const double n = static_cast<double>(state.iterations());
    state.counters["items_us"] = Seconds(wall) / n * 1e6;
    state.counters["items_cpu_us"] = cpu / n * 1e6;
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_OfflineBackendItems)->Unit(benchmark::kMillisecond);

}  // namespace
