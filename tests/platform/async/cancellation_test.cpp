/*
 * Pins down how cancellation travels: from a source to its tokens, on to the registered callbacks,
 * and from parent sources to linked children. The first tests use plain threads and no runtime.
 * The CancelAfterTest group adds timers on virtual time, which moves only when the test advances
 * the clock, with a frame run afterwards to let due timers fire.
 */
#include "platform/async/cancellation.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sys/threads.hpp"
#include "support.hpp"

namespace plat::async::testing {
namespace {

TEST(Cancellation, CallbacksRunOnceInRegistrationOrderOnTheCancellingThread) {
    CancellationSource source;
    CancellationToken token = source.token();
    std::vector<std::string> log;
    std::thread::id ran_on;
    Registration a = token.on_cancel([&] { log.push_back("a"); });
    Registration gone = token.on_cancel([&] { log.push_back("disposed"); });
    Registration b = token.on_cancel([&] {
        log.push_back("b");
        ran_on = std::this_thread::get_id();
    });
    // Disposed before the cancel, so its callback must not run and "disposed" must be missing from
    // the log, while the order of the other two stays.
    gone.dispose();
    EXPECT_FALSE(gone.is_active());
    EXPECT_TRUE(a.is_active());

    std::thread canceller([&] { source.cancel(); });
    // Taken before join(), because a joined std::thread reports an empty id.
    const std::thread::id canceller_id = canceller.get_id();
    // log and ran_on are plain variables written on the other thread; the join is what makes it
    // correct to read them below.
    canceller.join();
    source.cancel();  // idempotent
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(ran_on, canceller_id);
    EXPECT_TRUE(token.is_cancellation_requested());
    EXPECT_THROW(token.throw_if_cancellation_requested(), OperationCanceledException);

    // No later cancel will come, so on_cancel() calls the callback before it returns and hands
    // back a registration with nothing left to dispose.
    bool late = false;
    Registration r = token.on_cancel([&] { late = true; });
    EXPECT_TRUE(late) << "registering on a canceled token runs at once";
    EXPECT_FALSE(r.is_active());
}

TEST(Cancellation, NoneTokenAndTokensOutlivingTheirSource) {
    // Code can take this token where no cancellation is wanted, and needs no special case: asking
    // and throwing both do nothing.
    CancellationToken none = CancellationToken::none();
    EXPECT_FALSE(none.can_be_canceled());
    EXPECT_FALSE(none.is_cancellation_requested());
    EXPECT_NO_THROW(none.throw_if_cancellation_requested());

    // Assigned inside the block and read after it, when the source has been destroyed.
    CancellationToken orphan;
    {
        CancellationSource source;
        orphan = source.token();
        source.cancel();
    }
    EXPECT_TRUE(orphan.is_cancellation_requested()) << "the state outlives the source";
}

// started shows that the callback is already running before dispose() is called, and go keeps it
// from ending until it is signalled.
TEST(Cancellation, DisposingARegistrationWaitsForItsRunningCallback) {
    CancellationSource source;
    sys::AutoResetEvent started;
    sys::AutoResetEvent go;
    auto touched = std::make_unique<int>(0);
    Registration r = source.token().on_cancel([&] {
        started.set();
        // The wait is bounded, so a lost signal fails the test and does not block it for good.
        ASSERT_TRUE(go.wait_for(10s));
        *touched = 1;
    });
    std::thread canceller([&] { source.cancel(); });
    ASSERT_TRUE(started.wait_for(10s));
    // Another thread has to set go: this one is about to block in dispose(), and the callback it
    // waits for cannot end before go is set.
    std::thread releaser([&] { go.set(); });
    r.dispose();
    // Once dispose returns the callback has finished, so what it touches may go.
    EXPECT_EQ(*touched, 1);
    touched.reset();
    releaser.join();
    canceller.join();
}

TEST(LinkedCancellation, ReachesChildrenFromAnyParent) {
    struct Case {
        const char* name;
        int cancel_parent;  // which parent to cancel, after linking
        bool cancel_before_linking;
    };
    const Case cases[] = {
        {"first parent", 0, false},
        {"second parent", 1, false},
        {"parent canceled already", 1, true},
    };
    for (const Case& c : cases) {
        CancellationSource parents[2];
        // In this case linking finds a parent that is canceled already, so the child is canceled
        // from the start. The grandchild follows, and its callback runs inside on_cancel().
        if (c.cancel_before_linking) parents[c.cancel_parent].cancel();
        // The third token is default-constructed and has no source; linking has to accept it
        // beside real parents.
        CancellationSource child = CancellationSource::linked({parents[0].token(), parents[1].token(), {}});
        CancellationSource grandchild = CancellationSource::linked({child.token()});
        std::vector<std::string> log;
        Registration r = grandchild.token().on_cancel([&] { log.push_back("grandchild"); });
        if (!c.cancel_before_linking) {
            EXPECT_FALSE(child.is_cancellation_requested()) << c.name;
            parents[c.cancel_parent].cancel();
        }
        EXPECT_TRUE(child.is_cancellation_requested()) << c.name;
        EXPECT_TRUE(grandchild.is_cancellation_requested()) << c.name;
        EXPECT_EQ(log, std::vector<std::string>{"grandchild"}) << c.name;
        // 1 - cancel_parent picks the other parent: 0 becomes 1 and 1 becomes 0.
        EXPECT_FALSE(parents[1 - c.cancel_parent].is_cancellation_requested()) << c.name << ": no upward effect";
    }
}

// cancel_after() is not given a runtime, yet its timer appears in rt.timers(), so these tests need
// the fixture's runtime in place.
class CancelAfterTest : public RuntimeTest {};

TEST_F(CancelAfterTest, FiresInVirtualTimeAndALaterCallReplacesTheTimer) {
    CancellationSource source;
    source.cancel_after(100ms);
    source.cancel_after(300ms);
    EXPECT_EQ(rt.timers().pending(), 1u) << "the earlier timer is dropped";
    // Virtual time is now 200 ms: the replaced 100 ms timer would be due, the 300 ms one is not.
    // The next step of 100 ms reaches 300.
    clock.advance(200ms);
    rt.run_frame();
    EXPECT_FALSE(source.is_cancellation_requested());
    clock.advance(100ms);
    rt.run_frame();
    EXPECT_TRUE(source.is_cancellation_requested());
    EXPECT_EQ(rt.timers().pending(), 0u);
}

TEST_F(CancelAfterTest, DisposeDetachesFromParentsAndDropsTheTimer) {
    CancellationSource parent;
    CancellationSource linked = CancellationSource::linked({parent.token()});
    CancellationToken token = linked.token();
    linked.cancel_after(1s);
    ASSERT_EQ(rt.timers().pending(), 1u);

    // dispose() cuts what could cancel the source from outside, the parent link and the timer, but
    // does not cancel it. Afterwards cancel() still works, while cancel_after() throws.
    linked.dispose();
    EXPECT_TRUE(linked.is_disposed());
    EXPECT_EQ(rt.timers().pending(), 0u) << "dispose drops the timer";
    parent.cancel();
    clock.advance(2s);
    rt.run_frame();
    EXPECT_FALSE(token.is_cancellation_requested()) << "neither the parent nor the timer can cancel it now";
    EXPECT_THROW(linked.cancel_after(1s), InvalidOperationException);
    linked.cancel();
    EXPECT_TRUE(token.is_cancellation_requested()) << "its owner still can";
}

// The child is neither canceled nor disposed by hand, so leaving the block has to drop the timer
// and the parent link.
TEST_F(CancelAfterTest, DestroyingALinkedSourceUnregistersFromTheParent) {
    CancellationSource parent;
    {
        CancellationSource child = CancellationSource::linked({parent.token()});
        child.cancel_after(5s);
    }
    EXPECT_EQ(rt.timers().pending(), 0u);
    // The parent's callback list no longer holds the child: cancelling reaches nothing freed.
    parent.cancel();
}

}  // namespace
}  // namespace plat::async::testing
