// The tracking-authorization request: Android's "not supported" answer from a pool thread, the
// caller back on the main thread, canceled tokens, requests that overlap, and the prompt's
// analytics when native code reports a shown prompt.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <thread>
#include <vector>

#include "platform/async/cancellation.hpp"
#include "platform/async/runtime.hpp"
#include "platform/native/tracking_authorization.hpp"
#include "services/ads/ad_manager.hpp"
#include "services/ads/at_tracking_authorization_plugin.hpp"
#include "services/startup/analytics_boot.hpp"

namespace zarn::ads {
namespace {

using Status = ATTrackingManagerAuthorizationStatus;
using plat::async::Task;
using zarn::testing::EventsNamed;

// Where a request's answer was set, and where its awaiting caller resumed.
struct Observed {
    // Stays empty when the request ends canceled, because AwaitAsCaller leaves its try block
    // before the assignment. A test can so tell "no answer" from any status.
    std::optional<Status> answer;
    bool setOnPool = false;
    bool callerOnMain = false;
    bool canceled = false;
};

// Resumes where the answer is set.
Task<> WatchAnswer(Task<Status> request, Observed& seen) {
    // resume_anywhere keeps the continuation on the thread that completed the request, so the
    // thread check on the next line describes where the answer was set. A plain co_await, as in
    // AwaitAsCaller, brings the caller back to the main thread and would hide that.
    seen.answer = co_await std::move(request).resume_anywhere();
    seen.setOnPool = plat::async::Runtime::current().pool().is_worker_thread();
}

// The request and the thread id are taken by value and live in the coroutine's frame, but seen is
// a reference. The Observed object must therefore outlive the task, which is why the tests declare
// it first.
Task<> AwaitAsCaller(Task<Status> request, Observed& seen, std::thread::id mainThread) {
    try {
        seen.answer = co_await request;
    } catch (const plat::OperationCanceledException&) {
        seen.canceled = true;
    }
    // Runs after an answer and after a cancellation alike, since the catch block falls through to
    // it.
    seen.callerOnMain = std::this_thread::get_id() == mainThread;
}

class TrackingAuthorization : public zarn::testing::AnalyticsBoot {
protected:
    void SetUp() override {
        Boot();
        SetCommonProperties();
    }
    // Looks the device up on each call instead of keeping a reference, because a test may install
    // another one halfway through.
    plat::native::TrackingAuthorization& Device() { return plat::native::TrackingAuthorization::of(harness->engine()); }
    // A device that shows the system prompt: the answers come from native code, played here.
    void UseDeviceWithPrompt() { plat::native::TrackingAuthorization::install(harness->engine(), true); }

    // The thread id is read here, before the coroutine starts, so "main thread" means the thread
    // that runs the test body.
    Task<> Watch(Task<Status> request, Observed& seen) {
        return AwaitAsCaller(std::move(request), seen, std::this_thread::get_id());
    }
};

TEST_F(TrackingAuthorization, OnAndroidTheRequestAnswersNotSupportedFromAPoolThreadWithoutANativeCall) {
    Observed plugin;
    const Task<> answered = WatchAnswer(ATTrackingAuthorizationPlugin::RequestAuthorization(true, {}), plugin);
    ASSERT_TRUE(harness->complete(answered, 10));
    EXPECT_EQ(plugin.answer, Status::ATTrackingManagerAuthorizationNotSupported);
    EXPECT_TRUE(plugin.setOnPool) << "the answer is set on a pool thread";

    Observed seen;
    // The manager takes the token first and the flag second, the reverse of the plugin call above.
    const Task<> caller = Watch(AdManager::RequestATTrackingAuthorization({}, true), seen);
    ASSERT_TRUE(harness->complete(caller, 10));
    EXPECT_EQ(seen.answer, Status::ATTrackingManagerAuthorizationNotSupported);
    // Fixes the number behind the enumerator, so renumbering the enum fails here. It lies far from
    // the small codes 1, 2 and 3 that native code passes in the tests below.
    EXPECT_EQ(static_cast<int>(*seen.answer), 99999);
    EXPECT_TRUE(seen.callerOnMain) << "the caller resumes on the main thread";
    EXPECT_EQ(Device().native_calls(), 0) << "Android has no prompt to call";
    EXPECT_TRUE(EventsNamed(Logged(), "data_req").empty()) << "no prompt was shown";
}

TEST_F(TrackingAuthorization, AnAlreadyCanceledTokenThrowsAndAnswersNoRequest) {
    plat::async::CancellationSource canceled;
    canceled.cancel();
    // The plugin throws out of the call itself and returns no task. Through AdManager the same
    // cancellation arrives at the co_await instead, since only that is inside the try block of
    // AwaitAsCaller.
    EXPECT_THROW((void)ATTrackingAuthorizationPlugin::RequestAuthorization(false, canceled.token()),
                 plat::OperationCanceledException);

    Observed seen;
    const Task<> caller = Watch(AdManager::RequestATTrackingAuthorization(canceled.token(), false), seen);
    ASSERT_TRUE(harness->complete(caller, 10));
    EXPECT_TRUE(seen.canceled);
    EXPECT_FALSE(seen.answer);

    // On a device with the prompt, a request waits for native code; the canceled one leaves it so.
    UseDeviceWithPrompt();
    // This request is in flight when the canceled one is made, which shows that a canceled call
    // neither replaces nor completes it.
    const Task<Status> waiting = ATTrackingAuthorizationPlugin::RequestAuthorization(false, {});
    EXPECT_THROW((void)ATTrackingAuthorizationPlugin::RequestAuthorization(false, canceled.token()),
                 plat::OperationCanceledException);
    // Gives a wrongly completed request a few frames to show itself before is_done is read.
    harness->frames(3);
    EXPECT_FALSE(waiting.is_done());
    EXPECT_EQ(Device().native_calls(), 1) << "the canceled request asked nothing";
    ATTrackingAuthorizationPlugin::OnRequestComplete(3, false);
    ASSERT_TRUE(waiting.is_done());
    EXPECT_EQ(waiting.result(), Status::ATTrackingManagerAuthorizationStatusAuthorized);
}

TEST_F(TrackingAuthorization, ATokenCanceledWhileTheRequestWaitsForThePoolEndsItCanceledInsteadOfHanging) {
    plat::async::CancellationSource source;
    // The token is still live at this point, so the call returns a task. The later cancellation
    // has to show in the state of that task, not as an exception from this call.
    const Task<Status> request = ATTrackingAuthorizationPlugin::RequestAuthorization(false, source.token());
    source.cancel();
    // A canceled task counts as complete too, so this line only proves that the wait ended; the
    // next one tells how.
    ASSERT_TRUE(harness->complete(request, 10));
    EXPECT_TRUE(request.is_canceled());
}

TEST_F(TrackingAuthorization, ARequestMadeWhileAnotherIsInFlightLeavesNeitherWaiting) {
    // Android: each has its own answer, and the first is not dropped.
    Observed first, second;
    const Task<> firstCaller = Watch(AdManager::RequestATTrackingAuthorization({}, false), first);
    const Task<> secondCaller = Watch(AdManager::RequestATTrackingAuthorization({}, false), second);
    // The first caller is checked first because it is the one that a second request could leave
    // without an answer.
    ASSERT_TRUE(harness->complete(firstCaller, 10)) << "the replaced request's caller would hang";
    ASSERT_TRUE(harness->complete(secondCaller, 10));
    EXPECT_EQ(first.answer, Status::ATTrackingManagerAuthorizationNotSupported);
    EXPECT_EQ(second.answer, Status::ATTrackingManagerAuthorizationNotSupported);

    // With the prompt: the replaced request completes with the answer to the one that replaced it.
    UseDeviceWithPrompt();
    // Both tasks are held directly, not through Watch, so that their state can be read right after
    // the native answer without running a frame.
    const Task<Status> replaced = ATTrackingAuthorizationPlugin::RequestAuthorization(false, {});
    const Task<Status> replacing = ATTrackingAuthorizationPlugin::RequestAuthorization(false, {});
    // Replacing a request does not save a native call: both requests reach the device, yet the
    // single answer below ends both.
    EXPECT_EQ(Device().native_calls(), 2);
    ATTrackingAuthorizationPlugin::OnRequestComplete(2, true);
    ASSERT_TRUE(replaced.is_done());
    ASSERT_TRUE(replacing.is_done());
    EXPECT_EQ(replaced.result(), Status::ATTrackingManagerAuthorizationStatusDenied);
    EXPECT_EQ(replacing.result(), Status::ATTrackingManagerAuthorizationStatusDenied);
    // Both requests have already been answered, so this call finds nothing to complete. The step
    // passes if it returns without throwing or crashing.
    ATTrackingAuthorizationPlugin::OnRequestComplete(3, true);  // no request in flight: nothing happens
}

TEST_F(TrackingAuthorization, AShownPromptPostsTheRequestAndItsAnswerThePlayersResponseAndTimeOnce) {
    UseDeviceWithPrompt();
    // Two requests before any prompt was shown: the prompt's handlers are still added only once.
    Observed first, second;
    const Task<> firstCaller = Watch(AdManager::RequestATTrackingAuthorization({}, false), first);
    const Task<> secondCaller = Watch(AdManager::RequestATTrackingAuthorization({}, false), second);
    harness->frames(2);
    ASSERT_EQ(Device().native_calls(), 2);

    // The reported time covers the frames after this call: 3 frames of 0.25 s make the 750 in
    // time_ms. The two frames run earlier are not part of it.
    ATTrackingAuthorizationPlugin::OnUserInput();
    harness->frames(3, 0.25f);  // the player looks at the prompt for 750 ms
    ATTrackingAuthorizationPlugin::OnRequestComplete(3, true);
    ASSERT_TRUE(harness->complete(firstCaller, 5));
    ASSERT_TRUE(harness->complete(secondCaller, 5));
    EXPECT_EQ(first.answer, Status::ATTrackingManagerAuthorizationStatusAuthorized);
    EXPECT_TRUE(first.callerOnMain);

    const auto events = Logged();
    const auto requests = EventsNamed(events, "data_req");
    const auto responses = EventsNamed(events, "data_resp");
    // These counts are asserted, not just expected, because element 0 of both lists is read next.
    ASSERT_EQ(requests.size(), 1u) << "one prompt, one report";
    ASSERT_EQ(responses.size(), 1u);
    EXPECT_EQ(requests[0]["custom"].dump(), R"({"type":"att"})");
    // The comparison is on dumped text, so the key order type, resp, time_ms is part of the check.
    EXPECT_EQ(responses[0]["custom"].dump(),
              R"({"type":"att","resp":"ATTrackingManagerAuthorizationStatusAuthorized","time_ms":750})");
}

TEST_F(TrackingAuthorization, AnAnswerThatDidNotComeFromThePlayerPostsNothing) {
    UseDeviceWithPrompt();
    Observed seen;
    const Task<> caller = Watch(AdManager::RequestATTrackingAuthorization({}, false), seen);
    harness->frames(2);
    // Unlike the test before, there is no OnUserInput and the second argument is false. The caller
    // still gets the status for code 1, but neither event is posted.
    ATTrackingAuthorizationPlugin::OnRequestComplete(1, false);
    ASSERT_TRUE(harness->complete(caller, 5));
    EXPECT_EQ(seen.answer, Status::ATTrackingManagerAuthorizationStatusRestricted);
    const auto events = Logged();
    EXPECT_TRUE(EventsNamed(events, "data_req").empty());
    EXPECT_TRUE(EventsNamed(events, "data_resp").empty());
}

}  // namespace
}  // namespace zarn::ads
