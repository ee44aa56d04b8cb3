// The main road played in-process from its shipped script at 60 fps: simulated seconds per CPU
// second (from the start, and from the first frame in Home), the frame cost over the road's frames
// (median and p99), and start-up to Home offline, a new player's consent screens answered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "consent_answerer.hpp"
#include "headless_game.hpp"
#include "run_log.hpp"
#include "script.hpp"
#include "script_runner.hpp"
#include "support/fresh_localization.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace zarn;
constexpr int kFps = 60;

app::HeadlessSetup Setup(const zarn::testing::TempFolder& data) {
    // No device network: the first check sends nothing, so every run starts up alike.
    return {.content = ZARN_SOURCE_DIR "/content",
            .data = data.path() / "data",
            .first_scene = "first_scene",
            .seed = 7,
            .seed_given = true,
            .network = network::connection::NetworkStatus::NoConnection};
}

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_MainRoad(benchmark::State& state) {
    const auto steps = app::LoadScript(ZARN_SOURCE_DIR "/app/scripts/main-road");
    double simulated = 0.0, cpu = 0.0, simulatedFromHome = 0.0, cpuFromHome = 0.0;
    std::vector<double> frameMs;
    for (auto _ : state) {
        zarn::testing::FreshLocalization localization;
        zarn::testing::TempFolder data;
        app::HeadlessGame game(Setup(data));
        app::ScriptRunner script(game.engine(), steps, kFps);
        std::unique_ptr<app::RunLog> log;
        const double cpuStart = CpuSeconds();
        double cpuAtHome = 0.0;
        std::int64_t frame = 0, frameAtHome = -1;
        for (; frame < 600 * kFps && !script.Failed() && !script.Finished(); ++frame) {
            script.BeforeFrame(frame, game.systems());
            const auto begin = std::chrono::steady_clock::now();
            game.step(1.0f / kFps);
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
            if (game.systems() && !log) {
                log = std::make_unique<app::RunLog>(game.engine());
                log->Attach(game.systems());
                script.SetLog(log.get());
            }
            script.AfterFrame(frame);
            if (frameAtHome < 0 && game.systems() && game.systems()->States().Current() == tubeway2::GameState::Home) {
                frameAtHome = frame + 1;
                cpuAtHome = CpuSeconds();
            }
        }
        const double cpuEnd = CpuSeconds();
        cpu += cpuEnd - cpuStart;
        simulated += static_cast<double>(frame) / kFps;
        if (frameAtHome >= 0) {
            cpuFromHome += cpuEnd - cpuAtHome;
            simulatedFromHome += static_cast<double>(frame - frameAtHome) / kFps;
        }
        if (!script.Finished()) state.SkipWithError(script.Failure().c_str());
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["sim_s_per_cpu_s"] = cpu > 0 ? simulated / cpu : 0.0;
    // The same without start-up, which BM_StartUpToHome measures on its own.
    state.counters["sim_s_per_cpu_s_from_home"] = cpuFromHome > 0 ? simulatedFromHome / cpuFromHome : 0.0;
    if (!frameMs.empty()) {
        state.counters["frame_ms_median"] = frameMs[frameMs.size() / 2];
        state.counters["frame_ms_p99"] = frameMs[std::min(frameMs.size() - 1, frameMs.size() * 99 / 100)];
    }
}
BENCHMARK(BM_MainRoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// Start-up offline, from loading the first scene to the first frame in Home.
void BM_StartUpToHome(benchmark::State& state) {
    for (auto _ : state) {
        zarn::testing::FreshLocalization localization;
        zarn::testing::TempFolder data;
        app::HeadlessGame game(Setup(data));
        // A new player answers the consent screens as they show.
        app::ConsentAnswerer answerer(game.engine());
        for (int frame = 0; frame < 600; ++frame) {
            answerer.BeforeFrame();
            game.step(1.0f / kFps);
            if (game.systems() && game.systems()->States().Current() == tubeway2::GameState::Home) break;
        }
        if (!game.systems() || game.systems()->States().Current() != tubeway2::GameState::Home)
            state.SkipWithError("start-up did not reach Home");
    }
}
BENCHMARK(BM_StartUpToHome)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
