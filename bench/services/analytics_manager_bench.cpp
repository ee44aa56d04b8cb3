// What PostEventWithDeviceData costs the thread that posts (the main thread) once the common
// properties are set: preparing the event with the manager's sets, its JSON and the queue of the
// event log; median and p99 of single calls. "ratio" is the median against the JSON alone of the
// same prepared event, measured in the same loop. Its iterations stay below the storage limit, so
// that no post pays for dropping a chunk.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/settings.hpp"
#include "percentile.hpp"
#include "platform/engine/engine.hpp"
#include "services/analytics/analytics_event_with_device_data.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/analytics/package_event_parameters.hpp"
#include "support/temp_folder.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using namespace zarn::analytics;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_PostEventWithDeviceData(benchmark::State& state) {
    zarn::testing::TempFolder data;
    zarn::common::Settings::Reset();
    std::vector<double> posts;
    std::vector<double> bare;
    {
        plat::EngineConfig config;
        config.persistent_data_path = data.path();
        plat::Engine engine(config);
        AnalyticsManager::Init();
        CommonParameters common;
        common.ProfileId("p-0c8d7e6b5a43");
        common.GameDataVersion("2026.01.3");
        common.NetworkType("ConnectedToWIFI");
        AnalyticsManager::InitWithCommonProperties(common);
        BootstrapStepParameters step;
        step.Id("6f1c2a9e-3b7d-4e52-9a1f-0c8d7e6b5a43");
        step.Sequence("default");
        step.Stage("services");
        step.Item("auth");
        step.Status("Finished");
        step.TimeMS(412);
        step.TotalTimeMS(1834);
        for (auto _ : state) {
            const auto before = Clock::now();
            AnalyticsManager::PostEventWithDeviceData("bootstrap_step", step);
            const auto posted = Clock::now();
            AnalyticsEventWithDeviceData event;
            event.EventName = "bootstrap_step";
            event.CustomParameters = step.SharedParameters();
            event.PrepareEvent();
            const auto prepared = Clock::now();
            benchmark::DoNotOptimize(event.ToJsonString());
            const auto serialized = Clock::now();
            posts.push_back(Micros(posted - before));
            bare.push_back(Micros(serialized - prepared));
        }
        engine.application().quit();
        engine.step(0.0f);
    }
    const double median = zarn::bench::Percentile(posts, 0.5);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = zarn::bench::Percentile(posts, 0.99);
    state.counters["json_median_us"] = zarn::bench::Percentile(bare, 0.5);
    state.counters["ratio"] = median / zarn::bench::Percentile(bare, 0.5);
}
BENCHMARK(BM_PostEventWithDeviceData)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
