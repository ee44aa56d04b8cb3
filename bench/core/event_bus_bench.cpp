// The bus against a bare preallocated vector doing the same pushes and reads.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/event/events.hpp"

namespace {

struct Pickup {
    int Amount;
    bool IsGrounded;
    float X, Y, Z;
};

constexpr int kEvents = 10000;

void BM_BusPushEnumerateReset(benchmark::State& state) {
    zarn::common::event::Events bus;
    for (int i = 0; i < kEvents; ++i) bus.Push(Pickup{i, true, 0, 0, 0});  // grow once, outside the loop
    // Drops the warm-up events, so that the first timed pass starts from a reset bus like the
    // later ones.
    bus.ResetAll();
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) bus.Push(Pickup{i, (i & 1) != 0, 1, 2, 3});
        // The amounts 0 to 9,999 add up to 49,995,000, which fits a long even where that is 32
        // bits wide.
        long sum = 0;
        for (const Pickup& p : bus.All<Pickup>()) sum += p.Amount;
        benchmark::DoNotOptimize(sum);
        bus.ResetAll();
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_BusPushEnumerateReset);

// The single event is pushed once and the bus is not reset in the loop, so the lookup has an event
// to find on each pass.
void BM_BusLastAcrossTypes(benchmark::State& state) {
    zarn::common::event::Events bus;
    bus.Push(Pickup{1, true, 0, 0, 0});
    for (auto _ : state) {
        auto last = bus.Last<Pickup>();
        benchmark::DoNotOptimize(last);
    }
}
BENCHMARK(BM_BusLastAcrossTypes);

void BM_BaselineVector(benchmark::State& state) {
    std::vector<Pickup> events;
    events.reserve(kEvents);
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i) events.push_back(Pickup{i, (i & 1) != 0, 1, 2, 3});
        long sum = 0;
        for (const Pickup& p : events) sum += p.Amount;
        benchmark::DoNotOptimize(sum);
        // Clearing keeps the reserved capacity, so the pushes don't reallocate. Without it the
        // second pass would outgrow kEvents and sum the first pass's events again.
        events.clear();
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_BaselineVector);

}  // namespace
