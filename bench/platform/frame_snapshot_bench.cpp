// Building the frame snapshot a drawing back-end is handed, for the frames of a run of the
// shipped game (the main road's script, from 300 frames into the run): median and p99.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "headless_game.hpp"
#include "platform/engine/frame_snapshot.hpp"
#include "script.hpp"
#include "script_runner.hpp"
#include "support/fresh_localization.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace zarn;
constexpr int kFps = 60;

bool InRun(const app::HeadlessGame& game) {
    return game.systems() && game.systems()->States().Current() == tubeway2::GameState::Run;
}

void BM_BuildRunFrameSnapshot(benchmark::State& state) {
    zarn::testing::FreshLocalization localization;
    zarn::testing::TempFolder data;
    // No device network: the first check sends nothing, so every run starts up alike.
    app::HeadlessGame game({.content = ZARN_SOURCE_DIR "/content",
                            .data = data.path() / "data",
                            .first_scene = "first_scene",
                            .seed = 7,
                            .seed_given = true,
                            .network = network::connection::NetworkStatus::NoConnection});
    app::ScriptRunner script(game.engine(), app::LoadScript(ZARN_SOURCE_DIR "/app/scripts/main-road"), kFps);
    std::int64_t frame = 0, runFrames = 0;
    auto step = [&] {
        script.BeforeFrame(frame, game.systems());
        game.step(1.0f / kFps);
        script.AfterFrame(frame);
        ++frame;
        runFrames = InRun(game) ? runFrames + 1 : 0;
    };
    while (runFrames < 300 && frame < 120 * kFps && !script.Failed()) step();
    if (runFrames < 300) {
        state.SkipWithError("the main road did not reach 300 frames of a run");
        return;
    }

    plat::FrameSnapshot snapshot;
    std::vector<double> ms;
    std::size_t boxes = 0, quads = 0, texts = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        game.engine().build_snapshot(snapshot);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(seconds);
        ms.push_back(seconds * 1e3);
        boxes = snapshot.renderables.size(), quads = snapshot.quads.size(), texts = snapshot.texts.size();
        // The next frame of the run, untimed; the last frame of it stays when the run ends.
        if (InRun(game) && !script.Failed()) step();
    }
    if (std::none_of(snapshot.cameras.begin(), snapshot.cameras.end(),
                     [](const plat::SnapshotCamera& c) { return c.main; }))
        state.SkipWithError("no camera of the run frame is marked main");
    std::sort(ms.begin(), ms.end());
    state.counters["ms_median"] = ms[ms.size() / 2];
    state.counters["ms_p99"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["boxes"] = static_cast<double>(boxes);
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["texts"] = static_cast<double>(texts);
}
BENCHMARK(BM_BuildRunFrameSnapshot)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace
