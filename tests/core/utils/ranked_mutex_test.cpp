/*
 * Checks the lock order that RankedMutex enforces per thread: a lock may be taken only while the
 * locks already held have a lower rank, and the queue lock does not combine with the buffer lock
 * in either order. The fixture installs a breach handler that throws, which turns a violation into
 * a message the tests can compare. The recursive manager lock has the lowest rank and may be
 * retaken directly, but not once another ranked lock is held inside it.
 */
#include "core/utils/ranked_mutex.hpp"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace zarn::common {
namespace {

// Own type for breaches, so the catch clauses don't swallow other runtime errors.
struct Breached : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RankedMutexTest : public ::testing::Test {
protected:
    // Skipping returns before the handler is set, and the test body is not run. TearDown still
    // runs and clears the handler.
    void SetUp() override {
        if (!RankedMutex::Checked()) GTEST_SKIP() << "the lock order is checked in debug builds only";
        // Throwing leaves the lock call before the mutex is taken, so a test that breaks the order
        // neither blocks nor ends the process.
        RankedMutex::SetBreachHandler([](const std::string& message) { throw Breached(message); });
    }
    // The handler is static, so it would otherwise stay in place for later tests.
    void TearDown() override { RankedMutex::SetBreachHandler(nullptr); }

    RankedMutex queue{LockRanks::AnalyticsQueue, "queue"};
    RankedMutex buffer{LockRanks::AnalyticsBuffer, "buffer"};
    RankedMutex chunks{LockRanks::AnalyticsChunks, "chunks"};
    RankedMutex folder{LockRanks::StorageFolder, "folder"};
};

// What a breach reports, or "ok" when `second` may be taken while holding `first`.
std::string Take(RankedMutex& first, RankedMutex& second) {
    std::lock_guard outer(first);
    try {
        // If this throws, `inner` was never constructed and nothing is unlocked for it; `outer` is
        // released on either return.
        std::lock_guard inner(second);
        return "ok";
    } catch (const Breached& e) {
        return e.what();
    }
}

TEST_F(RankedMutexTest, LocksAreTakenInRisingRankAndTheAloneOneByItself) {
    struct Case {
        RankedMutex& first;
        RankedMutex& second;
        std::string outcome;
    };
    // Rank rises in the first three pairs and falls in the next two. For queue then buffer it
    // rises from 0 to 10 and is still refused, because the queue lock stands alone.
    const Case cases[] = {
        {buffer, chunks, "ok"},
        {buffer, folder, "ok"},
        {chunks, folder, "ok"},
        {chunks, buffer, "Lock order broken: taking 'buffer' (rank 10) while holding 'chunks' (rank 20)."},
        {folder, chunks, "Lock order broken: taking 'chunks' (rank 20) while holding 'folder' (rank 30)."},
        {queue, buffer, "Lock order broken: taking 'buffer' (rank 10) while holding 'queue' (rank 0)."},
        {buffer, queue, "Lock order broken: taking 'queue' (rank 0) while holding 'buffer' (rank 10)."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Take(c.first, c.second), c.outcome) << c.first.Name() << " then " << c.second.Name();

    // Equal ranks are refused even for different mutexes, as nothing would fix which of the two
    // comes first.
    RankedMutex otherFolder{LockRanks::StorageFolder, "other folder"};
    EXPECT_EQ(Take(folder, otherFolder),
              "Lock order broken: taking 'other folder' (rank 30) while holding 'folder' (rank 30).")
        << "two locks of one rank are never held together";
}

TEST_F(RankedMutexTest, ReleasedLocksAndOtherThreadsDoNotCount) {
    { std::lock_guard first(chunks); }
    EXPECT_EQ(Take(buffer, chunks), "ok") << "a released lock is forgotten";

    // Released out of order, the earlier one is still forgotten.
    buffer.lock();
    chunks.lock();
    buffer.unlock();
    // `chunks` is still held here. Taking `folder` (30) over it (20) is fine; `buffer` (10) then
    // fails, and the message names `folder`.
    EXPECT_EQ(Take(folder, buffer), "Lock order broken: taking 'buffer' (rank 10) while holding 'folder' (rank 30).");
    chunks.unlock();
    // Would fail if either of the locks released above were still counted as held.
    EXPECT_EQ(Take(buffer, chunks), "ok");

    // Held to the end of the test, so rank 30 blocks ranks 10 and 20 on this thread but must not
    // on the one started below.
    std::lock_guard held(folder);
    std::string other;
    // The thread is joined at once, so `other` is written before it is read.
    std::thread([&] { other = Take(buffer, chunks); }).join();
    EXPECT_EQ(other, "ok") << "another thread's locks are its own";
}

TEST_F(RankedMutexTest, TheRecursiveManagerLockIsOutsideEveryOtherAndTakenAgainOnlyFromItself) {
    RankedRecursiveMutex manager{LockRanks::AnalyticsManager, "manager"};
    // Takes the manager lock, then `inner`, then the manager lock again, and returns the outcome.
    // It is generic so that any ranked mutex can stand in the middle.
    const auto takeAgain = [&](auto& inner) -> std::string {
        std::lock_guard outer(manager);
        std::lock_guard middle(inner);
        try {
            std::lock_guard again(manager);
            return "ok";
        } catch (const Breached& e) {
            return e.what();
        }
    };
    {
        // Retaking is allowed while the manager lock is the only one held, and the queue lock may
        // follow because 0 is above -10.
        std::lock_guard outer(manager);
        std::lock_guard again(manager);
        std::lock_guard q(queue);
    }
    {
        std::lock_guard outer(manager);
        std::lock_guard b(buffer);
        std::lock_guard c(chunks);
    }
    EXPECT_EQ(takeAgain(queue), "Lock order broken: taking 'manager' (rank -10) while holding 'queue' (rank 0).")
        << "never back from the log's locks to the manager's";
    EXPECT_EQ(takeAgain(buffer), "Lock order broken: taking 'manager' (rank -10) while holding 'buffer' (rank 10).");
    // Here the manager lock is not held beforehand, so this is a first acquisition in the wrong
    // order and not a failed retake.
    std::lock_guard b(buffer);
    try {
        std::lock_guard late(manager);
        ADD_FAILURE() << "the manager lock was taken inside the buffer lock";
    } catch (const Breached& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Lock order broken: taking 'manager' (rank -10) while holding 'buffer' (rank 10).");
    }
}

}  // namespace
}  // namespace zarn::common
