// The player's movement pipeline on a track of boxes as the game lays it out: ground slabs,
// obstacles in the side lanes, low kerbs in the middle lane (stepped onto) and a line of coin
// triggers, about 170 colliders over 240 units. The dasher keeps to the middle lane and
// jumps, dives and rolls in turn; past z 200 it is moved back by 200, as the track generation
// keeps the track around it.
// - one fixed step of the whole pipeline, each timed on its own: median and p99, and the
//   ratio to the bare primitive under it, one controller move of a fixed step on the same
//   track, measured alternately in the same loop;
// - a 10-minute run at 60 frames a second: simulated seconds per CPU second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "percentile.hpp"
#include "player/model/movement/commands/try_dive.hpp"
#include "player/model/movement/commands/try_jump.hpp"
#include "player/model/movement/commands/try_roll.hpp"
#include "player/support/player_pipeline.hpp"

namespace {

using zarn::tubeway2::testing::PlayerPipeline;
using Clock = std::chrono::steady_clock;
using plat::Vec3;

class TrackRun {
public:
    TrackRun() {
        for (int i = 0; i < 8; ++i)
            run.Box("Ground", Vec3(-4.5f, -1, i * 30.0f), Vec3(4.5f, 0, i * 30.0f + 30.0f),
                    PlayerPipeline::GroundLayer);
        for (int i = 0; i < 24; ++i) {
            const float x = i % 2 == 0 ? -3.0f : 3.0f;
            run.Box("Obstacle", Vec3(x - 1.2f, 0, i * 10.0f),
                    Vec3(x + 1.2f, i % 3 == 0 ? 0.5f : 2.0f, i * 10.0f + 2.0f));
        }
        for (int i = 0; i < 16; ++i) run.Box("Kerb", Vec3(-1.2f, 0, i * 15.0f + 5), Vec3(1.2f, 0.2f, i * 15.0f + 7));
        for (int i = 0; i < 120; ++i) {
            auto& coin = run.Box("Coin", Vec3(-0.4f, 0.3f, i * 2.0f), Vec3(0.4f, 1.1f, i * 2.0f + 0.8f));
            coin.set_trigger(true);
        }
        run.FixedStep();  // onto the ground
    }

    // The script, called once per tick: a jump, a dive 0.2 s later, a roll 0.8 s after the
    // jump, every 1.2 s (a cycle of ticksPerCycle).
    void Command(int ticksPerCycle) {
        const int phase = ticks_++ % ticksPerCycle;
        if (phase == 0) run.Add<zarn::tubeway2::TryJump>().Velocity = run.config.InitialJumpVelocity();
        if (phase == ticksPerCycle / 6) run.Add<zarn::tubeway2::TryDive>().Velocity = run.config.InitialDiveVelocity();
        if (phase == ticksPerCycle * 2 / 3) run.Add<zarn::tubeway2::TryRoll>().Duration = run.config.RollForSeconds();
    }

    void KeepOnTrack() {
        zarn::tubeway2::Position& p = run.Get<zarn::tubeway2::Position>();
        if (p.Z <= 200.0f) return;
        p.Z -= 200.0f;
        wrapped += 200.0;
        run.controller->transform().set_position(p.ToVector());
    }

    // Forward distance run: what the wraps took off, plus the position.
    double Distance() { return wrapped + run.Get<zarn::tubeway2::Position>().Z; }

    PlayerPipeline run;
    double wrapped = 0.0;

private:
    int ticks_ = 0;
};

using zarn::bench::Percentile;

void BM_OneFixedStepOfThePipeline(benchmark::State& state) {
    TrackRun track;
    // The bare move runs on a second controller on the same track, out of the runner's way.
    plat::SceneObject& other = track.run.engine.create_object("Bare");
    other.transform().set_position(Vec3(0, PlayerPipeline::RestY, 0));
    auto& bare = other.add_component<plat::CharacterController>();
    bare.set_radius(0.3f);
    bare.set_height(1.35f);
    bare.set_center(Vec3(0, 0.675f, 0));
    bare.set_min_move_distance(0.0f);
    track.run.physics.ignore_layer_collision(0, PlayerPipeline::CharacterLayer);

    std::vector<double> steps, moves;
    steps.reserve(1 << 20);
    moves.reserve(1 << 20);
    const Vec3 move = Vec3(0, -1, 18) * track.run.shared.Time.DeltaFixed;
    for (auto _ : state) {
        track.Command(144);
        track.KeepOnTrack();
        const auto t0 = Clock::now();
        track.run.FixedStep();
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(bare.move(move));
        const auto t2 = Clock::now();
        if (bare.transform().position().z > 200.0f) bare.transform().set_position(Vec3(0, PlayerPipeline::RestY, 0));
        steps.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        moves.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    const double medianStep = Percentile(steps, 0.5);
    state.counters["median_us"] = medianStep;
    state.counters["p99_us"] = Percentile(steps, 0.99);
    state.counters["bare_move_median_us"] = Percentile(moves, 0.5);
    state.counters["ratio"] = medianStep / Percentile(moves, 0.5);
}
BENCHMARK(BM_OneFixedStepOfThePipeline);

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

void BM_TenMinuteRun(benchmark::State& state) {
    constexpr int kFrames = 10 * 60 * 60;
    constexpr float kFrame = 1.0f / 60.0f;
    for (auto _ : state) {
        state.PauseTiming();
        TrackRun track;
        state.ResumeTiming();
        const double cpu0 = CpuSeconds();
        for (int frame = 0; frame < kFrames; ++frame) {
            track.Command(72);
            track.KeepOnTrack();
            track.run.Frame(kFrame);
        }
        const double cpu = CpuSeconds() - cpu0;
        state.counters["simulated_s_per_cpu_s"] = kFrames * kFrame / cpu;
        state.counters["distance"] = track.Distance();
    }
}
BENCHMARK(BM_TenMinuteRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
