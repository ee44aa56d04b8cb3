// The event log over the plain and the encrypted store: its buffer, its bodies, its thread.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/crypto.hpp"
#include "platform/sys/fs.hpp"
#include "services/analytics/analytics_chunking_exception.hpp"
#include "services/analytics/analytics_event.hpp"
#include "services/analytics/event_log_support.hpp"
#include "support/folder_names.hpp"
#include "support/kill_harness.hpp"

namespace zarn::analytics {
namespace {

using namespace testing;
using zarn::testing::ChildReporter;
using zarn::testing::KilledChild;

class PersistentAnalyticsEventLogTest : public ::testing::TestWithParam<StoreKind> {
protected:
    FreshClassValues values;
    EventLogFolder folder{GetParam().Encrypted};
    Acknowledgements acks;
    // No pass fails here: the shutdown's drain limit never ends a test's drain early.
    std::shared_ptr<SteppedTimer> timer = std::make_shared<SteppedTimer>();

    std::unique_ptr<PersistentAnalyticsEventLog> Open(std::int32_t thresholdKB = 512, std::int64_t limitKB = 10240) {
        auto log = folder.Open(thresholdKB, limitKB, nullptr, timer);
        acks.Observe(*log);
        return log;
    }
};

TEST_P(PersistentAnalyticsEventLogTest, EventsGoToTheBufferAsMarkedEntriesAndComeOutAsOneBody) {
    const auto log = Open();
    const std::string e1 = EventJson("a", "one"), e2 = EventJson("b", "two"), e3 = EventJson("c", "three");
    for (const std::string& e : {e1, e2, e3}) log->Append(e);
    ASSERT_TRUE(acks.WaitFor(3));
    log->Shutdown();  // the buffer's last sync is done; a request starts the thread again
    EXPECT_EQ(folder.Read("Zarn_Analytics_Buffer.log"), e1 + kMarker + "," + e2 + kMarker + "," + e3 + kMarker);
    EXPECT_TRUE(log->HasData());

    const std::shared_ptr<AsyncRes> request = log->GetNextChunkForServerAsync();
    ASSERT_TRUE(request->WaitUntilReady(10s));
    ASSERT_TRUE(request->Result);
    const std::string body = Text(*request->Result);
    EXPECT_EQ(body, "{\"events\":[" + e1 + "," + e2 + "," + e3 + "]}");
    EXPECT_EQ(request->ChunkLength, static_cast<std::int32_t>(body.size()));
    EXPECT_EQ(request->MD5Hash, plat::sys::base64(plat::sys::md5(*request->Result)));
    EXPECT_EQ(folder.Read(folder.ChunkKey(0)), e1 + kMarker + "," + e2 + kMarker + "," + e3 + kMarker)
        << "the chunk keeps the buffer's bytes";

    log->ConsumeChunk();
    EXPECT_EQ(TakeChunk(*log), std::nullopt);
    EXPECT_FALSE(log->HasData());
}

TEST_P(PersistentAnalyticsEventLogTest, HasDataHoldsWhileAnEventGoesFromTheQueueToTheFileOrAChunk) {
    // An uploader that asks in between would end its cycle with the event left for a later one.
    const auto log = Open(1);
    int gaps = 0;
    for (std::size_t n = 1; n <= 100; ++n) {
        log->Append(EventJson("e", std::string(400, 'x')));
        while (acks.Events().size() < n) gaps += !log->HasData();
    }
    EXPECT_EQ(gaps, 0) << "the log said it had nothing while an event was on its way";
}

TEST_P(PersistentAnalyticsEventLogTest, AConsumeRemovesOnlyAChunkThatWasHandedOut) {
    const auto log = Open(1);
    const std::string big1 = EventJson("a", std::string(600, '1')), big2 = EventJson("b", std::string(600, '2'));
    log->Append(big1);
    log->Append(big2);
    ASSERT_TRUE(acks.WaitFor(2));
    ASSERT_TRUE(Eventually([&] { return log->Chunks().ChunkCount() == 1; })) << "the two events pass 1 KiB";
    log->ConsumeChunk();
    EXPECT_EQ(TakeChunk(*log), "{\"events\":[" + big1 + "," + big2 + "]}") << "a chunk never sent was removed";
    EXPECT_EQ(folder.Channel->Starting("info: Analytics Worker"),
              Lines{"info: Analytics Worker - No chunk was handed out; nothing is removed."});
    log->ConsumeChunk();
    EXPECT_EQ(TakeChunk(*log), std::nullopt);
}

TEST_P(PersistentAnalyticsEventLogTest, TextWithTheMarkersBytesComesBackAsItWasPosted) {
    const auto log = Open();
    const std::string texts[] = {"\xC2\xA3 pound", "\xE2\x82\xAC euro", "\xC2\xAC not", "\xC2\xAC\xE2\x82\xAC\xC2\xA3"};
    for (const std::string& text : texts) log->Append(EventJson("t", text));
    ASSERT_TRUE(acks.WaitFor(std::size(texts)));
    const std::optional<std::string> body = TakeChunk(*log);
    ASSERT_TRUE(body);
    const nlohmann::json parsed = nlohmann::json::parse(*body);
    ASSERT_EQ(parsed["events"].size(), std::size(texts));
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(parsed["events"][i]["custom"]["t"], texts[i]) << "event " << i;
}

TEST_P(PersistentAnalyticsEventLogTest, ASupersizedEventFailsNamingItsNameAndSizeAndStoresNothing) {
    const auto log = Open();
    const std::string event = EventJson("huge_event", std::string(600000, 'u'));
    const std::string size = std::to_string(event.size());
    try {
        log->Append(event);
        FAIL() << "expected AnalyticsChunkingException";
    } catch (const AnalyticsChunkingException& e) {
        EXPECT_EQ(e.message(), "Trying to add supersized analytics event to log! Event data is ~" + size +
                                   " bytes, max chunk size 524288, event_name: huge_event");
    }
    EXPECT_EQ(folder.Channel->All(), Lines{"error: Trying to add supersized analytics event to log! Event data is ~" +
                                           size + " bytes, max chunk size 524288, event_name: huge_event"})
        << "neither line may carry the event's ids";
    EXPECT_FALSE(log->HasData());
    EXPECT_EQ(TakeChunk(*log), std::nullopt);
    EXPECT_FALSE(folder.Read("Zarn_Analytics_Buffer.log"));

    const std::string fits = EventJson("fits", std::string(800, 'u'));
    const auto small = folder.Open(1);
    EXPECT_NO_THROW(small->Append(fits)) << fits.size() << " bytes fit a 1 KiB threshold";
}

TEST_P(PersistentAnalyticsEventLogTest, AChunkRequestWaitsForTheQueueAndWithNothingStoredIsAnsweredEmpty) {
    const auto log = Open();
    EXPECT_EQ(TakeChunk(*log), std::nullopt) << "nothing stored: answered at once with no bytes";

    const std::string e1 = EventJson("a", "1"), e2 = EventJson("b", "2"), e3 = EventJson("c", "3");
    acks.HoldNext();
    log->Append(e1);
    ASSERT_TRUE(acks.WaitUntilHeld());
    // The thread is inside e1's write: e2 and e3 are queued when the request comes.
    log->Append(e2);
    log->Append(e3);
    const std::shared_ptr<AsyncRes> request = log->GetNextChunkForServerAsync();
    EXPECT_THROW(log->GetNextChunkForServerAsync(), AnalyticsChunkingException) << "one request at a time";
    acks.Release();
    ASSERT_TRUE(request->WaitUntilReady(10s));
    ASSERT_TRUE(request->Result);
    EXPECT_EQ(Text(*request->Result), "{\"events\":[" + e1 + "," + e2 + "," + e3 + "]}");
}

TEST_P(PersistentAnalyticsEventLogTest, ShutdownWritesWhatIsQueuedAndAnAppendAfterItStartsANewThread) {
    auto log = Open();
    acks.HoldNext();
    log->Append(EventJson("first", "1"));
    ASSERT_TRUE(acks.WaitUntilHeld());
    for (int i = 0; i < 5; ++i) log->Append(EventJson("queued", std::to_string(i)));
    std::thread release([&] {
        std::this_thread::sleep_for(50ms);
        acks.Release();
    });
    log->Shutdown();
    release.join();
    EXPECT_EQ(acks.Events().size(), 6u) << "the events queued before a quit are written";

    log->Append(EventJson("after", "7"));
    ASSERT_TRUE(acks.WaitFor(7)) << "no new thread after Shutdown";
    log.reset();
    const auto reopened = folder.Open();
    const Lines bodies = Drain(*reopened);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(bodies[0])["events"].size(), 7u);
}

TEST_P(PersistentAnalyticsEventLogTest, AFullStoreDropsItsOldestChunkForAPosterAndDiscardsWhatTheWorkerCannotStore) {
    // 1 KiB chunks, 2 KiB in all: two chunks fill the store.
    auto log = Open(1, 2);
    const std::string event = EventJson("e", std::string(500, 'x'));
    for (int i = 0; i < 4; ++i) log->Append(event);
    ASSERT_TRUE(acks.WaitFor(4));
    ASSERT_TRUE(Eventually([&] { return log->Chunks().IsFull(); }));
    ASSERT_EQ(log->Chunks().ChunkCount(), 2);
    const std::optional<std::string> second = folder.Read(folder.ChunkKey(1));

    folder.Channel->Forget();
    log->Append(event);
    ASSERT_TRUE(acks.WaitFor(5));
    EXPECT_EQ(folder.Channel->Starting("warning: "),
              Lines{"warning: Analytics cache reached max limit. Discarding a chunk so we can add more data"});
    EXPECT_EQ(folder.Read(folder.ChunkKey(0)), second) << "the oldest chunk went";

    // Held inside an event's write that fills the store again: the queued ones are discarded.
    acks.HoldNext();
    log->Append(event);
    ASSERT_TRUE(acks.WaitUntilHeld());
    for (int i = 0; i < 3; ++i) log->Append(event);
    folder.Channel->Forget();
    acks.Release();
    log->Shutdown();
    ASSERT_TRUE(log->Chunks().IsFull());
    const std::string used = std::to_string(log->Chunks().ChunkSizes());
    const std::string discarded = std::to_string(event.size());
    EXPECT_EQ(folder.Channel->Starting("warning: Analytics Worker"),
              Lines{"warning: Analytics Worker - Discarding Analytic events\nMax storage size has been exceeded. "
                    "(used bytes " +
                    used + ", max 2048)"});
    EXPECT_EQ(folder.Channel->Starting("info: Analytics Worker - Discarding"),
              Lines(3,
                    "info: Analytics Worker - Discarding Analytic event\nMax storage size has been exceeded. "
                    "(used bytes " +
                        used + ", max 2048, discarded " + discarded + " bytes)"));
    EXPECT_EQ(acks.Events().size(), 6u);
}

TEST_P(PersistentAnalyticsEventLogTest, AConsumeForAChunkAFullStoreAlreadyDroppedRemovesNoOther) {
    auto log = Open(1, 2);
    std::vector<std::string> events;
    for (int i = 0; i < 5; ++i) events.push_back(EventJson("e", std::to_string(i) + std::string(500, 'x')));
    for (int i = 0; i < 4; ++i) log->Append(events[i]);
    ASSERT_TRUE(acks.WaitFor(4));
    ASSERT_TRUE(Eventually([&] { return log->Chunks().IsFull(); }));
    EXPECT_EQ(TakeChunk(*log), "{\"events\":[" + events[0] + "," + events[1] + "]}");
    // The upload of that chunk is in flight when a poster finds the store full and drops it.
    log->Append(events[4]);
    ASSERT_TRUE(acks.WaitFor(5));
    log->ConsumeChunk();
    EXPECT_EQ(TakeChunk(*log), "{\"events\":[" + events[2] + "," + events[3] + "]}")
        << "the chunk after the dropped one was deleted unsent";
    EXPECT_EQ(
        folder.Channel->Starting("info: Analytics Worker - The chunk"),
        Lines{"info: Analytics Worker - The chunk handed out is gone already; no other chunk is removed for it."});
}

TEST_P(PersistentAnalyticsEventLogTest, ASecondProcessOnTheFolderGetsTheLocksErrorAndChangesNoFile) {
    KilledChild first([&](const ChildReporter& report) {
        const auto log = folder.Open(1);
        Acknowledgements childAcks;
        childAcks.Observe(*log);
        for (int i = 0; i < 12; ++i) log->Append(EventJson("child", std::to_string(i)));
        if (!childAcks.WaitFor(12)) ::_exit(6);
        report.Report("open");
        for (;;) std::this_thread::sleep_for(1s);
    });
    ASSERT_TRUE(first.Started());
    ASSERT_EQ(first.NextReport(10s), "open");
    const auto snapshot = [&] {
        std::map<std::string, plat::Bytes> files;
        for (const std::string& name : zarn::testing::Names(folder.Folder))
            files[name] = plat::sys::fs::read_all_bytes(folder.Folder / name);
        return files;
    };
    const auto before = snapshot();
    ASSERT_GT(before.size(), 2u) << "the child's buffer and chunks";
    try {
        folder.Open();
        ADD_FAILURE() << "expected the folder lock's IOException";
    } catch (const plat::IOException& e) {
        EXPECT_EQ(e.message(), "The folder '" + folder.Folder.string() + "' is in use by another process (it holds '" +
                                   (folder.Folder / ".lock").string() + "').");
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(first.Kill().KilledBySignal);
}

TEST_P(PersistentAnalyticsEventLogTest, FourPostersAndAnUploaderLoseNothingAndDoubleNothing) {
    const auto log = Open(1);
    constexpr int kPosters = 4;
    constexpr int kEach = 150;
    std::atomic<bool> posted{false};
    Lines bodies;
    std::thread uploader([&] {
        while (!posted || log->HasData()) {
            const std::optional<std::string> body = TakeChunk(*log);
            if (!body) continue;
            bodies.push_back(*body);
            log->ConsumeChunk();
        }
    });
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p)
        posters.emplace_back([&, p] {
            for (int i = 0; i < kEach; ++i) log->Append(EventJson("p", std::to_string(p) + "-" + std::to_string(i)));
        });
    for (std::thread& poster : posters) poster.join();
    posted = true;
    uploader.join();

    std::multiset<std::string> seen;
    for (const std::string& body : bodies) {
        const nlohmann::json parsed = nlohmann::json::parse(body);
        for (const nlohmann::json& event : parsed["events"]) seen.insert(event["custom"]["t"].get<std::string>());
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kPosters * kEach));
    for (int p = 0; p < kPosters; ++p)
        for (int i = 0; i < kEach; ++i)
            EXPECT_EQ(seen.count(std::to_string(p) + "-" + std::to_string(i)), 1u) << p << "-" << i;
}

INSTANTIATE_TEST_SUITE_P(PersistentAnalyticsEventLog, PersistentAnalyticsEventLogTest, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zarn::analytics
