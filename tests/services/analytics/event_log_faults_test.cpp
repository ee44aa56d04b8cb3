// What the event log does when its store lets it down: a failing disk, and chunks or a buffer it
// cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/fs.hpp"
#include "services/analytics/analytics_event.hpp"
#include "services/analytics/chunker.hpp"
#include "services/analytics/event_log_support.hpp"
#include "services/analytics/persistent_analytics_event_log_worker.hpp"
#include "support/faulty_storage.hpp"

namespace zarn::analytics {
namespace {

using namespace testing;

const std::string kBuffer = "Zarn_Analytics_Buffer.log";

class EventLogFaultsTest : public ::testing::TestWithParam<StoreKind> {
public:
    FreshClassValues values;
    EventLogFolder folder{GetParam().Encrypted};
    std::shared_ptr<zarn::testing::FaultyStorage> faulty =
        std::make_shared<zarn::testing::FaultyStorage>(folder.MakeStorage());
    Acknowledgements acks;

    // Without a timer, one whose waits end at once.
    std::unique_ptr<PersistentAnalyticsEventLog> Open(std::shared_ptr<SteppedTimer> timer = nullptr) {
        if (!timer) {
            timer = std::make_shared<SteppedTimer>();
            timer->PassAll();
        }
        auto log = folder.Open(512, 10240, faulty, std::move(timer));
        // Observed before the first append, so no acknowledgement is missed. The log is a local of
        // the test and ends before acks, which its observer refers to.
        acks.Observe(*log);
        return log;
    }
    // Stored bytes as they are on disk (for the encrypted store: not decrypted).
    void PutRaw(const std::string& key, const std::string& bytes) const {
        // The store keeps a key as one flat file name with underscores for slashes; this must
        // match it, or the log would not find the bytes.
        std::string name = key;
        std::replace(name.begin(), name.end(), '/', '_');
        plat::sys::fs::create_directories(folder.Folder);
        plat::sys::fs::write_all_atomic(folder.Folder / name, std::string_view(bytes));
    }
    std::string Rejected() const { return folder.Read(std::string(Chunker::RejectedKey)).value_or("(none)"); }
};

TEST_P(EventLogFaultsTest, AFailingWriteLosesNoEventAndWritesItOnceWhenTheFaultClears) {
    const auto timer = std::make_shared<SteppedTimer>();
    const auto log = Open(timer);
    const std::string e1 = EventJson("e", "1"), e2 = EventJson("e", "2");
    faulty->Fail();
    log->Append(e1);
    log->Append(e2);
    // No spinning: each failed pass waits twice as long as the one before, up to 5 s.
    const std::vector<plat::Duration> backOff = {100ms, 200ms, 400ms, 800ms, 1600ms, 3200ms, 5s, 5s};
    // Test and log go in step: once wait n has begun, try n has failed and the log's thread is
    // parked, so the count of refusals holds still. The last wait is left open for the recovery
    // below.
    for (std::size_t n = 1; n <= backOff.size(); ++n) {
        ASSERT_TRUE(timer->WaitForWaits(n));
        EXPECT_EQ(faulty->Refused(), static_cast<int>(n)) << "one try per wait";
        if (n < backOff.size()) timer->Pass();
    }
    // After 3200 ms doubling would give 6400, so the 5 s cap applies from the seventh wait on.
    EXPECT_EQ(timer->Waits(), backOff);
    EXPECT_EQ(folder.Channel->Starting("exception: "), Lines{"exception: the disk is full"})
        << "one log line for the whole streak";
    EXPECT_TRUE(log->HasData()) << "the events wait in the queue";
    EXPECT_TRUE(acks.Events().empty());
    EXPECT_FALSE(folder.Read(kBuffer));

    // The fault clears before the open wait ends; the other way round the next try could fail and
    // add a ninth wait.
    faulty->Recover();
    timer->Pass();
    ASSERT_TRUE(acks.WaitFor(2));
    log->Shutdown();  // its files are the test's now
    EXPECT_EQ(folder.Read(kBuffer), e1 + kMarker + "," + e2 + kMarker) << "each event once, in order";
    EXPECT_EQ(folder.Channel->Starting("info: Analytics Worker - The event log works again"),
              Lines{"info: Analytics Worker - The event log works again after 8 failed passes."});
    EXPECT_EQ(timer->Waits().size(), backOff.size()) << "no wait after a pass that worked";
}

TEST_P(EventLogFaultsTest, AShutdownOnAFailingDiskEndsTheWaitAndDrainsNoLongerThanItsLimit) {
    const auto timer = std::make_shared<SteppedTimer>();
    const auto log = Open(timer);
    const std::string e1 = EventJson("e", "1"), e2 = EventJson("e", "2");
    faulty->Fail();
    log->Append(e1);
    for (std::size_t n = 1; n < 4; ++n) {
        ASSERT_TRUE(timer->WaitForWaits(n));
        timer->Pass();
    }
    ASSERT_TRUE(timer->WaitForWaits(4)) << "the back-off is at 800 ms";
    // Shutdown returns after the drain, whose waits need Pass from this thread, so it runs on
    // another.
    std::thread quit([&] { log->Shutdown(); });
    // The 800 ms wait ends with the shutdown; the drain's waits stop at its limit.
    ASSERT_TRUE(timer->WaitForWaits(5));
    // Pass comes once the fifth wait has begun; given earlier, the 800 ms wait could use it up and
    // move the clock instead of being ended by the shutdown.
    timer->Pass();
    ASSERT_TRUE(timer->WaitForWaits(6));
    timer->Pass();
    quit.join();
    // The drain goes on doubling: 1600 ms, then 400 ms, which is what remains of its 2000 ms
    // limit, instead of 3200. The clock ends at 700 + 2000 ms, as the wait ended by the shutdown
    // moves nothing.
    const std::vector<plat::Duration> waits = {100ms, 200ms, 400ms, 800ms, 1600ms, 400ms};
    EXPECT_EQ(timer->Waits(), waits);
    EXPECT_EQ(timer->Now(), 100ms + 200ms + 400ms + PersistentAnalyticsEventLog::ShutdownDrainLimit)
        << "the shutdown waited out the back-off, or the drain ran past its limit";
    // One try before each of the six waits and none after the limit.
    EXPECT_EQ(faulty->Refused(), 6);
    EXPECT_TRUE(log->HasData()) << "the event stays queued";

    // The log can be used again after a shutdown: the append starts a new thread, which writes e1
    // before e2.
    faulty->Recover();
    log->Append(e2);
    ASSERT_TRUE(acks.WaitFor(2));
    log->Shutdown();
    EXPECT_EQ(folder.Read(kBuffer), e1 + kMarker + "," + e2 + kMarker) << "the queued event waited for the next thread";
}

TEST_P(EventLogFaultsTest, Chunk0WithoutEventsIsConsumedAndOneThatCannotBeReadIsSetAside) {
    struct Case {
        const char* name;
        // The plain store has no header that a file could be shorter than.
        bool encryptedOnly;
        std::function<void(EventLogFaultsTest&)> spoil;
        std::string line;  // the log line about chunk 0
        bool setAside;
    };
    const Case cases[] = {
        {"no events", false, [](EventLogFaultsTest& t) { t.folder.Put(t.folder.ChunkKey(0), ""); },
         "warning: Analytics Worker - Chunk #0 holds no events; it is consumed.", false},
        {"shorter than its header", true, [](EventLogFaultsTest& t) { t.PutRaw(t.folder.ChunkKey(0), "torn header"); },
         "error: Analytics Chunker - Set aside chunk #0 (11 bytes) as Zarn_Analytics_Rejected.log; it is not sent.",
         true},
        {"unreadable three times", false,
         [](EventLogFaultsTest& t) {
             t.folder.Put(t.folder.ChunkKey(0), "kept aside");
             // As many refusals as the worker has attempts, so no try is left that could succeed.
             // The content itself is intact, which the last check of the test shows.
             t.faulty->FailReadsOf(t.folder.ChunkKey(0), PersistentAnalyticsEventLogWorker::ReadAttempts);
         },
         "error: Analytics Chunker - Set aside chunk #0 (" + std::string(GetParam().Encrypted ? "42" : "10") +
             " bytes) as Zarn_Analytics_Rejected.log; it is not sent.",
         true},
    };
    for (const Case& c : cases) {
        if (c.encryptedOnly && !GetParam().Encrypted) continue;
        std::filesystem::remove_all(folder.Folder);
        folder.Channel->Forget();
        faulty->Recover();
        const std::string next = EventJson("e", "next");
        // Chunk 1 is the witness: one request must get past the spoiled chunk 0 and return this
        // event.
        folder.Put(folder.ChunkKey(1), next + kMarker);
        c.spoil(*this);
        const auto log = Open();
        const std::optional<std::string> body = TakeChunk(*log);
        EXPECT_EQ(body, "{\"events\":[" + next + "]}") << c.name << ": the next chunk is read";
        const Lines lines = folder.Channel->All();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.name;
        EXPECT_EQ(plat::sys::fs::exists(folder.Folder / std::string(Chunker::RejectedKey)), c.setAside) << c.name;
    }
    EXPECT_EQ(Rejected(), "kept aside");
}

TEST_P(EventLogFaultsTest, ABufferThatCannotBeReadIsSetAsideAndOneShorterThanItsHeaderDeleted) {
    const std::string fresh = EventJson("e", "fresh");
    {
        const std::string old = EventJson("e", "old") + kMarker;
        folder.Put(kBuffer, old);
        // One refused read is enough for the buffer, unlike a chunk, which gets ReadAttempts
        // tries.
        faulty->FailReadsOf(kBuffer, 1);
        const auto log = Open();
        log->Append(fresh);
        ASSERT_TRUE(acks.WaitFor(1));
        log->Shutdown();
        faulty->Recover();
        EXPECT_EQ(folder.Read(kBuffer), fresh + kMarker) << "a new buffer holds the new event";
        EXPECT_EQ(Rejected(), old) << "the unreadable buffer is kept aside";
        EXPECT_EQ(folder.Channel->Starting("error: Analytics Worker"),
                  Lines{"error: Analytics Worker - The buffer cannot be read (the disk cannot read); a new one is "
                        "started."});
    }
    if (!GetParam().Encrypted) return;
    PutRaw(kBuffer, "short");
    folder.Channel->Forget();
    // The fixture's acks already holds an event from the first part, so waiting on it for one
    // would return at once.
    Acknowledgements second;
    const auto log = Open();
    second.Observe(*log);
    log->Append(fresh);
    ASSERT_TRUE(second.WaitFor(1));
    log->Shutdown();
    EXPECT_EQ(folder.Read(kBuffer), fresh + kMarker);
    EXPECT_EQ(folder.Channel->Starting("warning: "),
              Lines{"warning: Analytics Worker - The buffer is shorter than its header and holds no event; it is "
                    "deleted."});
}

TEST_P(EventLogFaultsTest, AChunkSetAsideByTheUploaderIsNotSentAgain) {
    const std::string events[] = {EventJson("e", "0"), EventJson("e", "1")};
    for (int i = 0; i < 2; ++i) folder.Put(folder.ChunkKey(i), events[i] + kMarker);
    const auto log = Open();
    // The chunk is handed out but not consumed, so it is still chunk 0 when it is set aside.
    ASSERT_TRUE(TakeChunk(*log));
    log->SetAsideChunk();
    EXPECT_EQ(TakeChunk(*log), "{\"events\":[" + events[1] + "]}");
    // The slot keeps the stored text with its marker, which the bodies handed out leave off.
    EXPECT_EQ(Rejected(), events[0] + kMarker);
}

// The entry's Name becomes the test's suffix; gtest accepts letters, digits and underscores there
// and wants each name once.
INSTANTIATE_TEST_SUITE_P(PersistentAnalyticsEventLog, EventLogFaultsTest, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace zarn::analytics
