// Parsing an object of n keys with the platform's reader (members in their order, found through
// an index) against a bare nlohmann::json parse of the same text (members in a std::map).
// Arguments: the keys, and whether the values are objects. "parse_ns_per_key" should stay flat
// across sizes; "ratio" is platform time / bare time.
// Each pair runs alternately in one loop, so both sides see the same cache state.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/sys/json.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Keys in descending order, so that neither side gets them pre-sorted. Each value is a number,
// or a small object of its own (what content holds), so that moving members costs what it would.
std::string ObjectText(std::int64_t keys, bool objectValues) {
    std::string text = "{";
    for (std::int64_t i = keys; i > 0; --i) {
        text += (i == keys ? "\"k" : ",\"k") + std::to_string(i) + "\":";
        text += objectValues ? R"({"a":[1,2,3],"b":{"c":"a text longer than a short one"}})" : std::to_string(i);
    }
    return text + "}";
}

void BM_ParseObjectAgainstBareJson(benchmark::State& state) {
    const std::string text = ObjectText(state.range(0), state.range(1) != 0);
    state.SetLabel(state.range(1) != 0 ? "object values" : "number values");
    Clock::duration platformTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            const plat::sys::JsonValue doc = plat::sys::parse_json(text);
            benchmark::DoNotOptimize(doc.size());
        }
        const auto t1 = Clock::now();
        {
            const nlohmann::json doc = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(doc.size());
        }
        const auto t2 = Clock::now();
        platformTime += t1 - t0;
        bareTime += t2 - t1;
    }
    const double keys = static_cast<double>(state.iterations()) * static_cast<double>(state.range(0));
    state.counters["parse_ns_per_key"] = Seconds(platformTime) / keys * 1e9;
    state.counters["bare_ns_per_key"] = Seconds(bareTime) / keys * 1e9;
    state.counters["ratio"] = Seconds(platformTime) / Seconds(bareTime);
}
BENCHMARK(BM_ParseObjectAgainstBareJson)
    ->ArgsProduct({{1'000, 10'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
