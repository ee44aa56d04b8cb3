// The offline start-up items "citadel", "environment" and "load" on the shipped content (the
// client built from its settings, the shipped client manifest and gamedata read with every hash
// check, the five objects parsed into their records), against a bare read and JSON parse of the
// same five object files. "ratio" is the items' time over the bare parse's; "items_cpu_us" is the
// process CPU time the items take, to be read against a start to Home of about 100 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/citadel/citadel_update_bootstrapper.hpp"
#include "backend/citadel/gamedata_ready_signals.hpp"
#include "backend/citadel/meta_environment_bootstrapper.hpp"
#include "backend/citadel/meta_gamedata_bootstrapper.hpp"
#include "bootstrap/model/services.hpp"
#include "core/log/log.hpp"
#include "core/settings/settings.hpp"
#include "meta/model/gamedata/gamedata_service.hpp"
#include "platform/engine/engine.hpp"
#include "platform/package/package_files.hpp"
#include "platform/sys/fs.hpp"
#include "startup_bench_support.hpp"

namespace {

using zarn::bench::CpuSeconds;
using zarn::bench::NoContext;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using zarn::tubeway2::Services;

const fs::path kPackage = fs::path(ZARN_SOURCE_DIR) / "content" / "package";
const char* const kObjects[] = {"dashers.json", "countries.json", "perks.json", "ladders.json", "mysterybox.json"};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// One offline start-up of the three items, run to its end.
void OfflineItems(plat::Engine& engine) {
    Services services;  // its network service reports offline
    auto signals = std::make_shared<zarn::tubeway2::GamedataReadySignals>();
    const NoContext context;
    zarn::tubeway2::MetaEnvironmentBootstrapper environment(services, signals->ManifestReady.task());
    zarn::tubeway2::MetaGamedataBootstrapper load(services, signals->GamedataReady.task());
    zarn::tubeway2::CitadelUpdateBootstrapper update(services, std::chrono::seconds(10), signals);
    auto environmentDone = environment.Execute(context);
    auto loadDone = load.Execute(context);
    auto updateDone = update.Execute(context);
    for (int frame = 0; frame < 1000 && !(environmentDone.is_done() && loadDone.is_done()); ++frame)
        engine.step(1.0f / 60.0f);
    if (!updateDone.is_succeeded() || !environmentDone.is_succeeded() || !loadDone.is_succeeded()) std::abort();
    benchmark::DoNotOptimize(services.GamedataService->Collection());
}

void BareParse() {
    for (const char* file : kObjects) {
        const plat::Bytes bytes = plat::sys::fs::read_all_bytes(kPackage / "citadel" / "gamedata" / file);
        auto tree = nlohmann::json::parse(bytes.begin(), bytes.end());
        benchmark::DoNotOptimize(tree);
    }
}

void BM_OfflineCitadelItemsAgainstBareParse(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("citadel_startup_bench_" + plat::sys::fs::random_file_name());
    {
        plat::EngineConfig config;
        config.persistent_data_path = data;
        config.package_root = kPackage;
        plat::Engine engine(config);
        zarn::common::Settings::Configure(data, plat::PackageFiles(kPackage));
        Clock::duration items{}, bare{};
        double cpu = 0.0;
        for (auto _ : state) {
            const double c0 = CpuSeconds();
            const auto t0 = Clock::now();
            OfflineItems(engine);
            const auto t1 = Clock::now();
            cpu += CpuSeconds() - c0;
            BareParse();
            const auto t2 = Clock::now();
            items += t1 - t0;
            bare += t2 - t1;
        }
        const double n = static_cast<double>(state.iterations());
        state.counters["items_us"] = Seconds(items) / n * 1e6;
        state.counters["items_cpu_us"] = cpu / n * 1e6;
        state.counters["bare_parse_us"] = Seconds(bare) / n * 1e6;
        state.counters["ratio"] = Seconds(items) / Seconds(bare);
        zarn::common::Settings::Reset();
    }
    std::error_code ec;
    fs::remove_all(data, ec);
}
BENCHMARK(BM_OfflineCitadelItemsAgainstBareParse)->Unit(benchmark::kMillisecond);

}  // namespace
