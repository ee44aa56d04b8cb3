// The legacy generator over the sample scene of its tests, driven for ten simulated minutes at
// 60 frames per second: chunks placed per CPU second and the cost of one frame (median and 99th
// percentile), and that cost as a ratio to the game's own generator over the same minutes of the
// designed track, run in the same executable so that the ratio compares across hosts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <utility>
#include <vector>

#include "level/legacy/actors/actor_container.hpp"
#include "level/legacy/behaviours/behaviour_set_controller.hpp"
#include "level/legacy/generator/level_chunk_old.hpp"
#include "level/legacy/generator/level_generator.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/support/register_support_types.hpp"
#include "level/legacy/support/sample_client.hpp"
#include "level/support/designed_track.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/model/movement_utils.hpp"
#include "register_all_types.hpp"

namespace {

// 10 minutes of 60 seconds at 60 frames each: 36,000 frames.
constexpr int kFrames = 10 * 60 * 60;
constexpr float kDt = 1.0f / 60.0f;

// The result of one run: a time per frame in nanoseconds, their sum, and the chunks placed. Median
// and P99 sort the times in place, so the frame order is lost after the first call, and both need
// at least one entry.
struct Frames {
    std::vector<double> ns;
    double totalNs = 0.0;
    long chunks = 0;

    double Median() {
        std::sort(ns.begin(), ns.end());
        // With 36,000 entries this is index 18,000, the upper of the two middle values.
        return ns[ns.size() / 2];
    }
    double P99() {
        std::sort(ns.begin(), ns.end());
        // With 36,000 entries this is index 35,640, which leaves 359 entries after it.
        return ns[ns.size() * 99 / 100];
    }
};

template <class F>
double Timed(F&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// These are calls on the classes, not on an object a run owns, so their state would otherwise
// carry over from one run to the next.
void ResetLegacy() {
    zarn::gamecore::ActorContainer::TearDown();
    zarn::gamecore::BehaviourSetController::Reset();
    zarn::gamecore::PoolManager::Reset();
}

// Returns a result with no frame times when the scene fails to load or holds no client; the
// benchmark takes the empty vector as its sign of failure.
Frames LegacyMinutes() {
    Frames out;
    out.ns.reserve(kFrames);
    ResetLegacy();
    {
        plat::testing::HarnessOptions options;
        options.content_root = ZARN_SOURCE_DIR "/tests/fixtures/content/legacy_sample";
        options.seed = 11;
        options.register_types = [](plat::TypeRegistry& registry) {
            zarn::register_all_types(registry);
            zarn::runner::testing::RegisterSampleTypes(registry);
        };
        plat::testing::EngineHarness harness(options);
        // Set before the load, because the scene is checked right after the request, with no frame
        // run in between.
        harness.catalog().set_latency(plat::LoadLatency::immediate());
        auto scene = harness.catalog().load_scene(plat::AssetKey("legacy_sample"));
        auto* client = harness.engine().find_object_of_type<zarn::runner::testing::SampleClient>();
        if (scene.failed() || !client) return out;
        // A chunk stays in the spawned list over many frames but must count once. The insert
        // yields 1 only for a new pair of instance and z: one instance seen at z 0 for 100 frames
        // adds 1, and the same instance later at z 40 adds another.
        std::set<std::pair<plat::InstanceId, float>> seen;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Only the frame itself is timed; the bookkeeping below stays out of the figure.
            const double ns = Timed([&] { harness.frame(kDt); });
            out.ns.push_back(ns);
            out.totalNs += ns;
            if (const auto* generator = client->Generator())
                for (const auto* chunk : generator->SpawnedChunks())
                    out.chunks += seen.insert({chunk->owner().instance_id(), chunk->transform().position().z}).second;
        }
    }
    // Comes after the block has ended, so the harness and its engine are already destroyed.
    ResetLegacy();
    return out;
}

Frames GameMinutes() {
    using zarn::tubeway2::LevelChunkEvent;
    using zarn::tubeway2::MovementUtils::GetVelocityAt;
    Frames out;
    out.ns.reserve(kFrames);
    zarn::tubeway2::testing::DesignedTrack track(7);
    for (int frame = 0; frame < kFrames; ++frame) {
        const float z = track.playerObject->transform().local_position().z;
        // The speed is looked up at the position before the step: at a speed of 12 the player
        // advances 12 / 60 = 0.2. The move happens before the timed call.
        track.MovePlayerTo(z + GetVelocityAt(z, track.movement) * kDt);
        // Declared outside the timed call so that the spawns can be counted after the clock has
        // stopped.
        std::vector<LevelChunkEvent> events;
        const double ns = Timed([&] { events = track.Frame(); });
        out.ns.push_back(ns);
        out.totalNs += ns;
        out.chunks += std::count_if(events.begin(), events.end(), [](const LevelChunkEvent& e) { return e.IsSpawn; });
    }
    return out;
}

void BM_LegacyGeneratorTenMinutes(benchmark::State& state) {
    Frames legacy, game;
    for (auto _ : state) {
        legacy = LegacyMinutes();
        game = GameMinutes();
    }
    // Must precede the percentiles, which would index into an empty vector.
    if (legacy.ns.empty()) {
        state.SkipWithError("the sample scene did not load");
        return;
    }
    const double median = legacy.Median();
    // The total is in nanoseconds, hence the factor: 1,800 chunks in 900,000,000 ns give 2,000 per
    // second.
    state.counters["chunks_per_s"] = benchmark::Counter(static_cast<double>(legacy.chunks) / (legacy.totalNs * 1e-9));
    state.counters["frame_median_us"] = median / 1000.0;
    state.counters["frame_p99_us"] = legacy.P99() / 1000.0;
    // Both medians are in nanoseconds, so the units cancel: 30,000 against 20,000 gives 1.5, the
    // legacy frame being the slower.
    state.counters["median_vs_game"] = median / game.Median();
    state.counters["p99_vs_game"] = legacy.P99() / game.P99();
}
BENCHMARK(BM_LegacyGeneratorTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
