// The legacy level-design library's scheduler and keyed randomness.
// - a frame of 1,000 actors, each with three behaviour sets (one per phase) of two behaviours
//   (a float condition gating a timed float effect), through the three phases as the
//   ControllerOwner runs them: median and p99 of a frame, and allocations per frame (expected 0);
// - ZarnRandomInstance::Range against a bare xxHash32 of the same 16 bytes, as a ratio measured
//   in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "level/legacy/actors/actor.hpp"
#include "level/legacy/actors/actor_container.hpp"
#include "level/legacy/behaviours/actor_behaviour.hpp"
#include "level/legacy/behaviours/behaviour_set.hpp"
#include "level/legacy/behaviours/behaviour_set_controller.hpp"
#include "level/legacy/conditions/float_condition.hpp"
#include "level/legacy/effects/float_effect.hpp"
#include "level/legacy/random/zarn_random_instance.hpp"
#include "percentile.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/engine.hpp"

namespace {

using namespace zarn::gamecore;
using Clock = std::chrono::steady_clock;

constexpr int kActors = 1000;
constexpr float kFrame = 1.0f / 60.0f;

using zarn::bench::Percentile;

// One set in a phase: two behaviours, each "while tag 1 >= 0, add dt to tag 2".
BehaviourSet& MakeSet(plat::Engine& engine, BehaviourUpdateFrame phase, BehaviourUpdatePriority priority) {
    plat::SceneObject& root = engine.create_object("Set");
    BehaviourSet& set = root.add_component<BehaviourSet>();
    set._updateFrame = phase;
    set._priority = priority;
    for (int i = 0; i < 2; ++i) {
        plat::SceneObject& child = engine.create_object("Behaviour", &root.transform());
        auto& condition = child.add_component<FloatCondition>();
        condition._tag = DataTag_Old(1);
        condition._operation = ComparisonOperation::MoreOrEqual;
        auto& effect = child.add_component<FloatEffect>();
        effect._tag = DataTag_Old(2);
        effect._operation = FloatEffect::Operation::AddTimed;
        effect._value = 1.0f;
        child.add_component<ActorBehaviour>();
    }
    set.Validate();
    return set;
}

void BM_ActorsFrame(benchmark::State& state) {
    plat::Engine engine;
    // Sets are shared by actors, as designers share them: three sets, 3,000 registrations.
    BehaviourSet& early = MakeSet(engine, BehaviourUpdateFrame::Frame, BehaviourUpdatePriority::Early);
    BehaviourSet& fixed = MakeSet(engine, BehaviourUpdateFrame::FixedStep, BehaviourUpdatePriority::Default);
    BehaviourSet& late = MakeSet(engine, BehaviourUpdateFrame::LateFrame, BehaviourUpdatePriority::Late);
    std::vector<std::shared_ptr<Actor>> actors;
    for (int id = 0; id < kActors; ++id) {
        actors.push_back(Actor::Create(id));
        actors.back()->Priority = id % 7;
        for (BehaviourSet* set : {&early, &fixed, &late}) set->AttachToUpdateFrame(actors.back());
    }
    const auto frame = [] {
        BehaviourSetController::RunFixedStep(0.02f);
        BehaviourSetController::RunFrame(kFrame);
        BehaviourSetController::RunLateFrame(kFrame);
    };
    for (int i = 0; i < 10; ++i) frame();  // sorted, every record made

    std::vector<double> frames;
    frames.reserve(1 << 20);
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = zarn::bench::Allocations();
        const auto t0 = Clock::now();
        frame();
        const auto t1 = Clock::now();
        allocations += zarn::bench::Allocations() - before;
        frames.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    const double count = static_cast<double>(frames.size());
    state.counters["frame_median_us"] = Percentile(frames, 0.5);
    state.counters["frame_p99_us"] = Percentile(frames, 0.99);
    state.counters["allocations_per_frame"] = count > 0 ? static_cast<double>(allocations) / count : 0.0;
    state.counters["behaviours_per_frame"] = kActors * 3 * 2;
    ActorContainer::TearDown();
    BehaviourSetController::Reset();
}
BENCHMARK(BM_ActorsFrame);

// Both in the same run, so that the ratio holds from machine to machine.
void BM_RangeOverBareHash(benchmark::State& state) {
    ZarnRandomInstance random;
    random.SetRandomOrigin(DeterminismKey(0, 3, 0, 1200));
    constexpr int kDraws = 4096;
    std::vector<DeterminismKey> keys;  // made beforehand: a key's array is the caller's
    for (int i = 0; i < kDraws; ++i) keys.emplace_back(i, 1, 2, 3);
    double rangeNs = 0.0, bareNs = 0.0;
    std::int64_t sink = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (const DeterminismKey& key : keys) sink += random.Range(key, 0, 100);
        const auto t1 = Clock::now();
        for (int i = 0; i < kDraws; ++i) {
            // The same 16 bytes Range hashes: the key plus the origin.
            const std::array<std::int32_t, 4> words{i, 4, 2, 1203};
            sink += plat::xxh32(plat::ByteSpan(reinterpret_cast<const std::uint8_t*>(words.data()), 16), 1337) % 100;
        }
        const auto t2 = Clock::now();
        rangeNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        bareNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    benchmark::DoNotOptimize(sink);
    const double draws = static_cast<double>(state.iterations()) * kDraws;
    state.counters["range_ns"] = draws > 0 ? rangeNs / draws : 0.0;
    state.counters["xxh32_ns"] = draws > 0 ? bareNs / draws : 0.0;
    state.counters["range_over_xxh32"] = bareNs > 0.0 ? rangeNs / bareNs : 0.0;
}
BENCHMARK(BM_RangeOverBareHash);

}  // namespace
