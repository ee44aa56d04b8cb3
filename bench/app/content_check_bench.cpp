// The content-check pass over the shipped content against loading the same content once: every
// asset of the catalog built through the same types and released. Both are timed in each
// iteration; check_per_load is their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "content_checks.hpp"
#include "options.hpp"
#include "platform/assets/asset_catalog.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"
#include "register_all_types.hpp"

namespace {

const std::filesystem::path kContent = ZARN_SOURCE_DIR "/content";

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Mounts the content and loads each indexed asset once.
std::size_t LoadOnce(plat::Engine& engine) {
    const plat::ConsoleCapture quiet;
    plat::AssetCatalog catalog(engine);
    catalog.mount(kContent);
    std::size_t loaded = 0;
    for (const plat::AssetInfo& info : catalog.list()) {
        plat::LoadHandle<plat::Object> handle = catalog.load<plat::Object>(plat::AssetKey(info.guid));
        loaded += handle.wait_for_completion() != nullptr;
        catalog.release(handle);
    }
    return loaded;
}

void BM_ContentCheckAgainstOneLoad(benchmark::State& state) {
    double check = 0.0, load = 0.0;
    std::size_t problems = 0;
    for (auto _ : state) {
        {
            plat::Engine engine;
            zarn::register_all_types(engine.type_registry());
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(LoadOnce(engine));
            load += Seconds(start);
        }
        plat::Engine engine;
        zarn::register_all_types(engine.type_registry());
        const auto start = std::chrono::steady_clock::now();
        problems += zarn::app::check_content_folder(engine, kContent, zarn::app::kDefaultFirstScene).size();
        check += Seconds(start);
    }
    if (problems != 0) state.SkipWithError("the shipped content has problems");
    const double iterations = static_cast<double>(state.iterations());
    state.counters["check_ms"] = 1e3 * check / iterations;
    state.counters["load_once_ms"] = 1e3 * load / iterations;
    state.counters["check_per_load"] = load > 0.0 ? check / load : 0.0;
}
BENCHMARK(BM_ContentCheckAgainstOneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
