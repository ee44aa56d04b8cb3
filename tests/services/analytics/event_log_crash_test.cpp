// The log's promise under kill -9 at any moment: what it acknowledged is in exactly one chunk,
// handed out again byte for byte until consumed, and every body is valid JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/crypto.hpp"
#include "services/analytics/analytics_event.hpp"
#include "services/analytics/event_log_support.hpp"
#include "support/kill_harness.hpp"

namespace zarn::analytics {
namespace {

using namespace testing;
using zarn::testing::ChildReporter;
using zarn::testing::KilledChild;

constexpr int kRounds = 300;
constexpr std::uint32_t kSeed = 20260101;

std::string IdOf(std::string_view eventJson) {
    constexpr std::string_view key = "\"event_id\":\"";
    const std::size_t at = eventJson.find(key);
    return at == std::string_view::npos ? "?" : std::string(eventJson.substr(at + key.size(), 36));
}

// The event ids of a body, or nothing when it is not valid JSON.
std::optional<std::vector<std::string>> IdsOf(const std::string& body) {
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (parsed.is_discarded() || !parsed.contains("events")) return std::nullopt;
    std::vector<std::string> ids;
    for (const nlohmann::json& event : parsed["events"]) ids.push_back(event["event_id"].get<std::string>());
    return ids;
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) out += (out.empty() ? "" : ",") + id;
    return out;
}

// Where a round's kill is drawn from: 0-20 ms after the child's start, after its log is open
// (the recovery is done, the repair comes with the first append) or after its first
// acknowledgement. So kills land in the opening, the recovery, the repair and the writing however
// long a start takes here (a sanitizer build, a busy machine), and no round waits longer than
// that start and 20 ms.
enum class Anchor { Start, Opened, FirstAcknowledgement };
constexpr std::string_view kOpened = "opened";

bool Reached(Anchor anchor, std::string_view report) {
    return anchor == Anchor::Opened ? report == kOpened : report.starts_with("ack ");
}

// Appends until killed: reports "ack <id>" for each acknowledged event and, after every fifth,
// takes a chunk, reports "chunk <md5> <ids>" (or "invalid <md5>") and consumes it.
[[noreturn]] void AppendUntilKilled(EventLogFolder& folder, const ChildReporter& report) {
    const auto log = folder.Open(1);
    report.Report(kOpened);
    std::mutex mutex;
    std::condition_variable acknowledged;
    int acks = 0;
    log->SetAcknowledgedObserver([&](std::string_view event) {
        report.Report("ack " + IdOf(event));
        std::lock_guard lock(mutex);
        ++acks;
        acknowledged.notify_all();
    });
    for (int n = 1;; ++n) {
        log->Append(
            EventJson("crash", ParameterMap{{"n", n}, {"t", std::string("\xE2\x82\xAC \xC2\xA3 \xC2\xAC \"\n")}}));
        {
            std::unique_lock lock(mutex);
            if (!acknowledged.wait_for(lock, 5s, [&] { return acks >= n; })) ::_exit(7);
        }
        if (n % 5 != 0) continue;
        const std::shared_ptr<AsyncRes> request = log->GetNextChunkForServerAsync();
        if (!request->WaitUntilReady(5s)) ::_exit(8);
        if (request->Result) {
            const std::optional<std::vector<std::string>> ids = IdsOf(Text(*request->Result));
            report.Report(ids ? "chunk " + request->MD5Hash + " " + Joined(*ids) : "invalid " + request->MD5Hash);
            log->ConsumeChunk();
        }
    }
}

class EventLogCrash : public ::testing::TestWithParam<StoreKind> {};

TEST_P(EventLogCrash, AcknowledgedEventsSurviveKillsExactlyOnceInValidBodies) {
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    FreshClassValues values;
    EventLogFolder folder(GetParam().Encrypted);
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> anchorOf(0, 2);
    std::uniform_int_distribution<std::int64_t> killAfterMicros(0, 20000);

    std::set<std::string> acknowledged;
    // For every event id, the bodies (by their MD5) that held it.
    std::map<std::string, std::set<std::string>> bodiesOf;
    int delivered = 0;
    const auto record = [&](const std::string& md5, const std::vector<std::string>& ids) {
        for (const std::string& id : ids) bodiesOf[id].insert(md5);
    };
    for (int round = 0; round < kRounds; ++round) {
        KilledChild child([&](const ChildReporter& report) { AppendUntilKilled(folder, report); });
        ASSERT_TRUE(child.Started()) << "round " << round << ": no report for 5 s";
        const auto anchor = static_cast<Anchor>(anchorOf(random));
        Lines reports;
        while (anchor != Anchor::Start && (reports.empty() || !Reached(anchor, reports.back()))) {
            std::optional<std::string> report = child.NextReport(5s);
            ASSERT_TRUE(report) << "round " << round << ": no report for 5 s";
            reports.push_back(std::move(*report));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(random)));
        KilledChild::Ending ending = child.Kill();
        ASSERT_TRUE(ending.KilledBySignal)
            << "round " << round << ": the child ended by itself, code " << ending.ExitCode;
        reports.insert(reports.end(), ending.Reports.begin(), ending.Reports.end());
        for (const std::string& line : reports) {
            std::istringstream words(line);
            std::string kind, md5, ids;
            words >> kind >> md5 >> ids;
            if (kind == "ack") acknowledged.insert(md5);
            ASSERT_NE(kind, "invalid") << "round " << round << ": a body handed out is no JSON";
            if (kind != "chunk") continue;
            ++delivered;
            std::vector<std::string> list;
            std::istringstream split(ids);
            for (std::string id; std::getline(split, id, ',');) list.push_back(id);
            record(md5, list);
        }
    }

    const auto log = folder.Open(1);
    const Lines rest = Drain(*log);
    for (const std::string& body : rest) {
        const std::optional<std::vector<std::string>> ids = IdsOf(body);
        ASSERT_TRUE(ids) << "a body left after the kills is no JSON: " << body;
        record(plat::sys::base64(plat::sys::md5(plat::as_bytes(body))), *ids);
    }
    for (const auto& [id, bodies] : bodiesOf)
        EXPECT_EQ(bodies.size(), 1u) << "event " << id << " is in " << bodies.size() << " different bodies";
    for (const std::string& id : acknowledged)
        EXPECT_EQ(bodiesOf.count(id), 1u) << "acknowledged event " << id << " was lost";
    // However busy the machine, the children must get past opening the log now and then.
    EXPECT_GE(acknowledged.size(), 20u) << "the children barely wrote";
    RecordProperty("acknowledged", static_cast<int>(acknowledged.size()));
    std::printf("%s: %zu acknowledged, %d bodies delivered before kills, %zu drained\n", GetParam().Name,
                acknowledged.size(), delivered, rest.size());
}

INSTANTIATE_TEST_SUITE_P(Stores, EventLogCrash, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zarn::analytics
