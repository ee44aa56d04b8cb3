// Draws of the deterministic randomizer against the bare xxHash32 call they are built on.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/hashing/deterministic_randomizer.hpp"
#include "core/hashing/xx_hash.hpp"

namespace {

using zarn::common::DeterministicRandomizer;

// Draws the same range on every pass from a randomizer built over four zeroed ints and 1337.
void BM_RangeInt(benchmark::State& state) {
    DeterministicRandomizer random(std::make_shared<std::vector<std::int32_t>>(4), 1337);
    for (auto _ : state) benchmark::DoNotOptimize(random.Range(0, 3));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RangeInt);

void BM_RangeFloat(benchmark::State& state) {
    DeterministicRandomizer random(std::make_shared<std::vector<std::int32_t>>(4), 1337);
    for (auto _ : state) benchmark::DoNotOptimize(random.Range(0.0f, 1.0f));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RangeFloat);

// Hashes four 32-bit words with 1337, the same count of ints and the same number the randomizers
// above are built with, so the items-per-second figures can be set side by side.
void BM_BaselineHash(benchmark::State& state) {
    std::int32_t words[4] = {};
    for (auto _ : state) {
        // Each hash becomes the first word of the next input, so every call depends on the one
        // before and the loop can't collapse into one hash of constant data.
        words[0] = static_cast<std::int32_t>(zarn::common::XXHash::GetHash(1337, words));
        benchmark::DoNotOptimize(words[0]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BaselineHash);

}  // namespace
