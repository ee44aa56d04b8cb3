// Track generation for a point running at the player's speed through ten simulated minutes at
// 60 frames per second, over the fixed level design of the tests: chunks placed per CPU second
// and the cost of one frame of the generation systems (median and 99th percentile), with the
// median's share of a phone's 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "level/support/designed_track.hpp"
#include "player/model/movement_utils.hpp"

namespace {

using zarn::tubeway2::LevelChunkEvent;
using zarn::tubeway2::MovementUtils::GetVelocityAt;
using zarn::tubeway2::testing::DesignedTrack;

constexpr int kFrames = 10 * 60 * 60;
constexpr float kDt = 1.0f / 60.0f;
constexpr double kFrameBudgetNs = 1e9 / 60.0;

void BM_GenerateTenMinutes(benchmark::State& state) {
    std::vector<double> frameNs;
    frameNs.reserve(kFrames);
    double totalNs = 0.0;
    long chunks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DesignedTrack track(7);
        frameNs.clear();
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) {
            const float z = track.playerObject->transform().local_position().z;
            track.MovePlayerTo(z + GetVelocityAt(z, track.movement) * kDt);
            const auto start = std::chrono::steady_clock::now();
            const std::vector<LevelChunkEvent> events = track.Frame();
            const auto end = std::chrono::steady_clock::now();
            frameNs.push_back(std::chrono::duration<double, std::nano>(end - start).count());
            chunks += std::count_if(events.begin(), events.end(), [](const LevelChunkEvent& e) { return e.IsSpawn; });
        }
        state.PauseTiming();
        for (double ns : frameNs) totalNs += ns;
        state.ResumeTiming();
    }
    std::sort(frameNs.begin(), frameNs.end());
    const double median = frameNs[frameNs.size() / 2];
    const double p99 = frameNs[frameNs.size() * 99 / 100];
    state.counters["chunks_per_s"] = benchmark::Counter(static_cast<double>(chunks) / (totalNs * 1e-9));
    state.counters["frame_median_us"] = median / 1000.0;
    state.counters["frame_p99_us"] = p99 / 1000.0;
    state.counters["median_budget_pct"] = 100.0 * median / kFrameBudgetNs;
}
BENCHMARK(BM_GenerateTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
