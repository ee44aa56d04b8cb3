// The analytics pipeline's costs against the bare minimum doing the same work:
// - the event log's appends of a typical 1 KiB event (queue, hand-over to its thread, one append
//   per entry through the store, the sync when the queue runs empty) against writes of the same
//   entries to a file held open for appending; over the plain and the encrypted store. "ratio" is
//   log time / bare time; the log must stay far above 1,000 events per second.
// - ToJsonString of an event against nlohmann's dump of the same maps; "ratio" is ours / theirs.
// Each pair runs alternately in one loop, so both sides see the same disk and cache state.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>

#include "meta/storage/encrypted_file_storage.hpp"
#include "meta/storage/file_storage.hpp"
#include "platform/sys/file_stream.hpp"
#include "services/analytics/analytics_event_with_device_data.hpp"
#include "services/analytics/persistent_analytics_event_log.hpp"
#include "support/temp_folder.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using namespace zarn::analytics;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A run-finish-like event of about 1 KiB: core, common and device fields and a dozen parameters.
AnalyticsEventWithDeviceData TypicalEvent() {
    AnalyticsEventWithDeviceData event;
    event.EventName = "run_finish";
    event.CoreFields = ParameterMap{
        {"platform", std::string("Android")},        {"app_id", std::string("com.zarn.dasher")},
        {"app_version", std::string("1.4.2")},       {"user_id", std::string("6f1c2a9e-3b7d-4e52-9a1f-0c8d7e6b5a43")},
        {"vendor_id", std::string("a8d3f0e1b2c4")},  {"sample_val", 42},
        {"session_id", std::int64_t{1767225600000}}, {"session_no", 17},
        {"session_time_ms", std::int64_t{734512}}};
    event.CommonFields = ParameterMap{{"profile_id", std::string("p-0c8d7e6b5a43")},
                                      {"game_data_version", std::string("2026.01.3")},
                                      {"net_type", std::string("ConnectedToWIFI")},
                                      {"ab_list", StringMap{{"shop_layout", "b"}, {"revive_price", "a"}}},
                                      {"net_ping", std::string("42")}};
    event.DeviceFields = ParameterMap{{"category", std::string("Handheld")},
                                      {"model", std::string("Pixel 8")},
                                      {"os", std::string("Android OS 14 / API-34")},
                                      {"locale", std::string("de-DE")},
                                      {"tz_offset_sec", 3600}};
    event.CustomParameters = std::make_shared<const ParameterMap>(ParameterMap{
        {"location", std::string("Stra\xC3\x9F"
                                 "e \xE2\x82\xAC 5")},
        {"features", std::vector<std::string>{"magnet", "doubler", "board", "head_start"}},
        {"score", 184230},
        {"game_no", 211},
        {"run_no", 3},
        {"run_time", 412},
        {"run_speed", 23.75f},
        {"end_reason", std::string("hit_train")},
        {"itm_used", IntMap{{"board", 2}, {"head_start", 1}, {"score_booster", 0}}},
        {"itm_collected", IntMap{{"coins", 1532}, {"keys", 2}, {"magnet", 4}, {"doubler", 1}}},
        {"chunk_id", std::string("district_03/segment_train_yard_long_b")},
        {"character", std::string("dasher_07")},
        {"character_lvl", 5},
    });
    return event;
}

constexpr int kBatch = 50;

void BM_EventLogAppendAgainstBareAppend(benchmark::State& state) {
    const bool encrypted = state.range(0) != 0;
    zarn::testing::TempFolder folder;
    const std::string store = (folder / "log").string();
    std::shared_ptr<zarn::tubeway2::IStorage> storage;
    if (encrypted) storage = std::make_shared<zarn::tubeway2::EncryptedFileStorage>(store);
    else storage = std::make_shared<zarn::tubeway2::FileStorage>(store);
    const auto log = PersistentAnalyticsEventLog::CreateAnalyticsEventLog("zarn_analytics/raw", 512, 10240, storage,
                                                                          zarn::common::Log::Null());
    std::atomic<std::int64_t> acknowledged{0};
    log->SetAcknowledgedObserver([&](std::string_view) { ++acknowledged; });
    std::string event = TypicalEvent().ToJsonString();
    // White space after the object makes the entry 1 KiB with its comma and marker.
    if (event.size() < 1024 - 3) event.resize(1024 - 3, ' ');
    const std::string entry = "," + event + "\xC2\xAC";
    plat::sys::FileStream bare(folder / "bare", plat::sys::FileOpen::append);

    Clock::duration logTime{};
    Clock::duration bareTime{};
    std::int64_t posted = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i) log->Append(event);
        posted += kBatch;
        while (acknowledged.load() < posted) std::this_thread::yield();
        const auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) bare.write(plat::as_bytes(entry));
        const auto t2 = Clock::now();
        logTime += t1 - t0;
        bareTime += t2 - t1;
        // Sent chunks go, as the uploader would have them go; not timed.
        if (log->Chunks().ChunkCount() > 2) {
            const auto request = log->GetNextChunkForServerAsync();
            request->WaitUntilReady(std::chrono::seconds(10));
            log->ConsumeChunk();
        }
        if (bare.length() > (8 << 20)) bare.set_length(0);
    }
    const double events = static_cast<double>(state.iterations()) * kBatch;
    state.counters["log_events_per_s"] = events / Seconds(logTime);
    state.counters["bare_events_per_s"] = events / Seconds(bareTime);
    state.counters["ratio"] = Seconds(logTime) / Seconds(bareTime);
    state.SetLabel(encrypted ? "encrypted" : "plain");
}
BENCHMARK(BM_EventLogAppendAgainstBareAppend)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

nlohmann::ordered_json ToNlohmann(const ParameterMap& map) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : map) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, std::monostate>) object[key] = nullptr;
                else if constexpr (std::is_same_v<T, StringMap> || std::is_same_v<T, IntMap>) {
                    nlohmann::ordered_json nested = nlohmann::ordered_json::object();
                    for (const auto& [k, x] : v) nested[k] = x;
                    object[key] = nested;
                } else object[key] = v;
            },
            value);
    }
    return object;
}

void BM_ToJsonStringAgainstNlohmannDump(benchmark::State& state) {
    const AnalyticsEventWithDeviceData event = TypicalEvent();
    nlohmann::ordered_json same = nlohmann::ordered_json::object();
    same["event_id"] = event.EventID;
    same["event_timestamp"] = event.EventTimestamp;
    same["event_name"] = event.EventName;
    same["device"] = ToNlohmann(event.DeviceFields);
    same["core"] = ToNlohmann(event.CoreFields);
    same["common"] = ToNlohmann(event.CommonFields);
    same["custom"] = ToNlohmann(*event.CustomParameters);
    Clock::duration oursTime{};
    Clock::duration theirsTime{};
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::string ours = event.ToJsonString();
        benchmark::DoNotOptimize(ours.data());
        const auto t1 = Clock::now();
        std::string theirs = same.dump();
        benchmark::DoNotOptimize(theirs.data());
        const auto t2 = Clock::now();
        oursTime += t1 - t0;
        theirsTime += t2 - t1;
        bytes = ours.size();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = Seconds(oursTime) / n * 1e6;
    state.counters["nlohmann_us"] = Seconds(theirsTime) / n * 1e6;
    state.counters["ratio"] = Seconds(oursTime) / Seconds(theirsTime);
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ToJsonStringAgainstNlohmannDump)->Unit(benchmark::kMicrosecond);

}  // namespace
