/*
 * Follows ad requests from the queue to their callback, in simulated time. A service's update
 * sends the request at the head, a job then polls the network during the engine's frames, and a
 * later update matches the response by id and calls back, retries or drops it. The scripted
 * service and the answer recorder note times from the runtime's clock, so delays can be checked
 * exactly. Service kinds must be added before a manager's Init, which picks the services from
 * them, and the fixture resets the kinds after each test. Dispatcher, response buffer, pause event
 * and early destruction are tested around that path.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/async/cancellation.hpp"
#include "platform/base/time.hpp"
#include "platform/testing/engine_harness.hpp"
#include "services/ads/ad_dispatcher.hpp"
#include "services/ads/ad_request.hpp"
#include "services/ads/ad_request_manager.hpp"
#include "services/ads/ad_service_kinds.hpp"
#include "services/ads/base_ad_service.hpp"
#include "services/ads/concurrent_ring_buffer_exception.hpp"
#include "support/recording_log_channel.hpp"

namespace zarn::ads {
namespace {

// An eighth of a second is exact in binary, so 500 ms are exactly four frames.
constexpr float kDt = 0.125f;

// Reads the current runtime's clock, which moves with the harness's frames and not with real time.
// That is why the tests can compare times for equality.
double Now() { return plat::to_seconds(plat::async::Runtime::current().clock().monotonic()); }

// A network that answers when told to; records when each sending started and was polled.
template <class Base>
class ScriptedService : public Base {
public:
    // The framework's base kinds are never valid, so without this override discovery would pass
    // over the scripted service too.
    bool IsValidInstance() const override { return true; }
    // Runs when the sending's job starts, one frame after the update that sent the request. A
    // recorded time is therefore 0.125 s later than the sending itself.
    void OnStartRequest(AdRequest& request) override { Starts.push_back({request.Id, Now()}); }
    bool IsRequestCompleted(AdRequest&) override {
        ++Polls;
        return Complete;
    }

    struct Start {
        std::int32_t Id;
        double Time;
    };
    // Has one entry per sending and not per request: a request with two retries that keeps timing
    // out adds three.
    std::vector<Start> Starts;
    int Polls = 0;
    bool Complete = false;
};
using ScriptedRewarded = ScriptedService<BaseRewardedAdService>;
using ScriptedInterstitial = ScriptedService<BaseInterstitialAdService>;

struct Answers {
    std::vector<AdResponse> Responses;
    std::vector<double> Times;
    // The callback holds a pointer to this object, so an Answers must stay in place and outlive
    // the requests that report to it.
    AdRequest::Callback Record() {
        return [this](const AdResponse& r) {
            Responses.push_back(r);
            Times.push_back(Now());
        };
    }
};

// By default there is no retry and the limit is the shortest one, half a second, because a timeout
// of 0 is raised to that.
std::shared_ptr<AdRequest> Request(AdRequest::Callback callback, std::int32_t retries = 0, std::int32_t timeout = 0,
                                   AdRequest::TokenSource source = nullptr) {
    return std::make_shared<AdRequest>("rewarded_placement", std::move(callback), std::move(source), retries, timeout,
                                       RequestType::Single);
}

class AdRequestServices : public ::testing::Test {
protected:
    // The kinds are global to the process. Without the reset, the next test's manager would also
    // discover the scripted services added here.
    void TearDown() override { AdServiceKinds::Reset(); }

    // A service driven by hand, as the request manager does: its update, then the frame.
    void Step(BaseAdService& service, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            service.Update();
            harness.frame(kDt);
        }
    }

    AdRequestManager& MakeManager(const common::Log& logger) {
        auto& manager =
            harness.engine().create_object(std::string(AdRequestManager::ObjectName)).add_component<AdRequestManager>();
        // Init chooses both services from the kinds registered so far, so a test adds its kinds
        // before it calls this helper.
        manager.Init(logger);
        return manager;
    }

    plat::testing::EngineHarness harness;
};

TEST_F(AdRequestServices, TimeLimitIsWholeSecondsAndAtLeastHalfASecond) {
    EXPECT_EQ(AdRequest("p", {}, nullptr, RequestType::Single).Timeout, 0.5);
    struct Case {
        std::int32_t timeout;
        double limit;
    };
    // Values of 0 and below fall back to 0.5 s, while from 1 on the number is taken as seconds
    // unchanged: 20 gives 20.0.
    for (const Case c : {Case{0, 0.5}, Case{-3, 0.5}, Case{1, 1.0}, Case{20, 20.0}}) {
        const AdRequest request("p", {}, nullptr, 2, c.timeout, RequestType::Multiple);
        EXPECT_EQ(request.Timeout, c.limit) << c.timeout;
        EXPECT_EQ(request.Retries, 2);
        EXPECT_EQ(request.Status, RequestStatus::Inactive);
    }
}

TEST_F(AdRequestServices, TimedOutRequestIsSentAgainWhileItHasRetriesThenAnswersTimeout) {
    AdServiceKinds::Rewarded().Add<ScriptedRewarded>();
    zarn::testing::RecordingLog log;
    AdRequestManager& manager = MakeManager(log.Log);
    auto* service = dynamic_cast<ScriptedRewarded*>(manager.RewardedService());
    ASSERT_NE(service, nullptr);

    Answers answers;
    auto request = Request(answers.Record(), /*retries*/ 2, /*timeout*/ 0);
    manager.EnqueueRewardedAd(request);
    ASSERT_TRUE(harness.until([&] { return !answers.Responses.empty(); }, 200, kDt));
    // Another 40 frames, 5 s, would bring out a fourth sending or a second answer.
    harness.frames(40, kDt);

    // Sent in a working update, started after one yield, timed out at the poll 500 ms later,
    // answered at the next working update, which sends the retry at once.
    ASSERT_EQ(service->Starts.size(), 3u);
    const double first = service->Starts[0].Time;
    // Counted from the sending: start at 0.125 s, timeout at 0.625 s. Updates work every 0.25 s,
    // so the next one, at 0.75 s, sends the retry. Each start thus follows the last by 0.75 s.
    EXPECT_DOUBLE_EQ(service->Starts[1].Time - first, 0.75);
    EXPECT_DOUBLE_EQ(service->Starts[2].Time - first, 1.5);
    EXPECT_EQ(service->Polls, 3) << "one poll per sending: half a second is over at the first wait";
    ASSERT_EQ(answers.Responses.size(), 1u);
    // The third sending is 1.5 s after the first and is answered 0.75 s later, at 2.25 s. The
    // first start was at 0.125 s, which leaves 2.125 s.
    EXPECT_DOUBLE_EQ(answers.Times[0] - first, 2.125);
    EXPECT_EQ(answers.Responses[0].Status, ResponseStatus::Timeout);
    EXPECT_EQ(answers.Responses[0].Id, 1);
    EXPECT_EQ(answers.Responses[0].ElapsedTimeMS, 750) << "measured from the last sending";
    EXPECT_EQ(request->Status, RequestStatus::Finished);
    // Each retry takes one off the request's own counter, from 2 down to 0, and only then is the
    // timeout passed to the callback.
    EXPECT_EQ(request->Retries, 0);
    EXPECT_EQ(service->QueuedRequestCount(), 0u);
}

TEST_F(AdRequestServices, ALongerTimeLimitIsPolledEveryHalfSecond) {
    AdServiceKinds::Rewarded().Add<ScriptedRewarded>();
    AdRequestManager& manager = MakeManager(common::Log::Null());
    auto* service = dynamic_cast<ScriptedRewarded*>(manager.RewardedService());
    Answers answers;
    manager.EnqueueRewardedAd(Request(answers.Record(), 0, /*timeout*/ 2));
    ASSERT_TRUE(harness.until([&] { return !answers.Responses.empty(); }, 200, kDt));
    // Polls at 0, 0.5, 1.0 and 1.5 s after the start; at 2.0 s the limit is over (2.125 s since sending).
    EXPECT_EQ(service->Polls, 4);
    EXPECT_EQ(answers.Responses[0].Status, ResponseStatus::Timeout);
    // The limit runs out 2.125 s after the sending, between two working updates. The one at 2.25 s
    // delivers the answer, 2.125 s after the start.
    EXPECT_DOUBLE_EQ(answers.Times[0] - service->Starts[0].Time, 2.125);
}

TEST_F(AdRequestServices, OnlyTheHeadIsOutAndASuccessLetsTheNextGo) {
    AdServiceKinds::Interstitial().Add<ScriptedInterstitial>();
    AdRequestManager& manager = MakeManager(common::Log::Null());
    auto* service = dynamic_cast<ScriptedInterstitial*>(manager.InterstitialService());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(manager.RewardedService(), nullptr) << "the rewarded kinds hold only the framework's, never valid";

    Answers answers;
    auto first = Request(answers.Record(), 0, 10);
    auto second = Request(answers.Record(), 0, 10);
    manager.EnqueueInterstitial(first);
    manager.EnqueueInterstitial(second);
    // 12 frames are 1.5 s, well inside the 10 s limit, so the first request is still waiting for
    // its network and hasn't timed out.
    harness.frames(12, kDt);
    EXPECT_EQ(first->Status, RequestStatus::Pending);
    EXPECT_EQ(second->Status, RequestStatus::Inactive) << "nothing else goes out while the head is pending";

    // The flag holds for every poll from now on, so the second request succeeds as well once the
    // first has left the queue.
    service->Complete = true;
    ASSERT_TRUE(harness.until([&] { return answers.Responses.size() == 2; }, 100, kDt));
    EXPECT_EQ(answers.Responses[0].Id, 1);
    EXPECT_EQ(answers.Responses[0].Status, ResponseStatus::Success);
    EXPECT_EQ(answers.Responses[1].Id, 2);
    EXPECT_EQ(second->Status, RequestStatus::Finished);
    EXPECT_EQ(service->Starts.size(), 2u);
}

TEST_F(AdRequestServices, ARequestCancelledWhilePendingIsNeverCalledBack) {
    AdServiceKinds::Rewarded().Add<ScriptedRewarded>();
    AdRequestManager& manager = MakeManager(common::Log::Null());
    auto* service = dynamic_cast<ScriptedRewarded*>(manager.RewardedService());
    Answers cancelledAnswers, nextAnswers;
    auto source = std::make_shared<plat::async::CancellationSource>();
    // Three retries and a long limit are left, so only the cancellation can keep this request from
    // being answered or sent again.
    auto cancelled = Request(cancelledAnswers.Record(), 3, 10, source);
    manager.EnqueueRewardedAd(cancelled);
    manager.EnqueueRewardedAd(Request(nextAnswers.Record()));

    cancelled->CancelRequest();
    EXPECT_FALSE(source->is_cancellation_requested()) << "a request not yet out keeps the caller's token";
    harness.frames(3, kDt);
    // Reaching Pending shows that the early cancel had no effect: the request was sent all the
    // same.
    ASSERT_EQ(cancelled->Status, RequestStatus::Pending);
    cancelled->CancelRequest();
    EXPECT_TRUE(source->is_cancellation_requested());

    // The network now reports completion for the cancelled request too. Its callback must stay
    // silent, and it must still make room for the one queued behind it.
    service->Complete = true;
    ASSERT_TRUE(harness.until([&] { return !nextAnswers.Responses.empty(); }, 100, kDt));
    harness.frames(20, kDt);
    EXPECT_TRUE(cancelledAnswers.Responses.empty());
    EXPECT_EQ(cancelled->Status, RequestStatus::Pending) << "a cancelled request leaves without a state change";
    EXPECT_EQ(nextAnswers.Responses[0].Status, ResponseStatus::Success);
}

TEST_F(AdRequestServices, AServiceWorksOnEverySecondUpdate) {
    BaseRewardedAdService service;
    Answers answers;
    service.EnqueueRequest(Request(answers.Record()));
    // The response is put in by hand, so no job or frame is needed. The first request has id 1,
    // which matches, and a service's very first update is a working one.
    service.EnqueueResponse(service.GenerateNewResponse(ResponseStatus::Success, 1));
    service.Update();
    EXPECT_EQ(answers.Responses.size(), 1u);

    service.EnqueueRequest(Request(answers.Record()));
    service.EnqueueResponse(service.GenerateNewResponse(ResponseStatus::Success, 2));
    // Updates one and three work and this one, the second, is idle, so the response waits in the
    // buffer without being lost.
    service.Update();
    EXPECT_EQ(answers.Responses.size(), 1u) << "the second update does nothing";
    service.Update();
    ASSERT_EQ(answers.Responses.size(), 2u);
    EXPECT_EQ(answers.Responses[1].Id, 2);
}

TEST_F(AdRequestServices, AResponseForAnotherIdIsDiscarded) {
    BaseRewardedAdService service;
    Answers answers;
    service.EnqueueRequest(Request(answers.Record()));
    // No request has id 7. The response must be dropped without ending the request at the head,
    // which stays queued.
    service.EnqueueResponse(service.GenerateNewResponse(ResponseStatus::Success, 7));
    Step(service);
    EXPECT_TRUE(answers.Responses.empty());
    EXPECT_EQ(service.QueuedRequestCount(), 1u);

    // The framework's own service answers at the first poll.
    for (int i = 0; i < 10 && answers.Responses.empty(); ++i) Step(service);
    ASSERT_EQ(answers.Responses.size(), 1u);
    EXPECT_EQ(answers.Responses[0].Id, 1);
    EXPECT_EQ(answers.Responses[0].Status, ResponseStatus::Success);
}

TEST_F(AdRequestServices, AThrowingCallbackIsLoggedOnTheManagersLoggerAndTheServiceGoesOn) {
    AdServiceKinds::Rewarded().Add<ScriptedRewarded>();
    zarn::testing::RecordingLog log;
    AdRequestManager& manager = MakeManager(log.Log);
    dynamic_cast<ScriptedRewarded*>(manager.RewardedService())->Complete = true;
    Answers answers;
    // The exception comes out of the service's update. The request must already count as done by
    // then, or the queue would stay stuck on it and the second request, id 2, would never be
    // answered.
    manager.EnqueueRewardedAd(
        Request([](const AdResponse&) { throw plat::InvalidOperationException("listener broke"); }));
    manager.EnqueueRewardedAd(Request(answers.Record()));
    ASSERT_TRUE(harness.until([&] { return !answers.Responses.empty(); }, 100, kDt));
    const std::vector<std::string> expected = {
        "Could not find any valid provider!",  // the interstitial kinds, at Init
        "Exception in BaseService.Update function listener broke, plat::InvalidOperationException"};
    EXPECT_EQ(log.Channel->Messages("error: "), expected);
    EXPECT_EQ(answers.Responses[0].Id, 2);
}

TEST_F(AdRequestServices, AFullResponseBufferNamesTheService) {
    BaseInterstitialAdService service;
    // Nothing calls Update here, so the two responses stay in the buffer and fill it. The third is
    // refused with an exception instead of overwriting one of them.
    service.EnqueueResponse({});
    service.EnqueueResponse({});
    try {
        service.EnqueueResponse({});
        FAIL() << "a third response fits no slot";
    } catch (const ConcurrentRingBufferException& e) {
        EXPECT_STREQ(e.what(),
                     "BaseInterstitialAdService queue is at capacity and can not handle any more enqueues. This should "
                     "not happen!");
    }
}

TEST_F(AdRequestServices, TheDispatcherRunsOneActionPerUpdateAndRefusesAFifth) {
    AdDispatcher dispatcher;
    std::vector<int> ran;
    for (int i = 1; i <= 4; ++i) dispatcher.Enqueue([&ran, i] { ran.push_back(i); });
    try {
        dispatcher.Enqueue([] {});
        FAIL() << "four actions fill the dispatcher";
    } catch (const ConcurrentRingBufferException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("AdDispatcher queue is at capacity", 0), 0u) << e.what();
    }
    dispatcher.Update();
    EXPECT_EQ(ran, std::vector<int>({1}));
    // One action has run and three are left. The next three updates run them in order, and the
    // last of the four finds the queue empty and does nothing.
    dispatcher.Update();
    dispatcher.Update();
    dispatcher.Update();
    dispatcher.Update();
    EXPECT_EQ(ran, std::vector<int>({1, 2, 3, 4}));
}

TEST_F(AdRequestServices, TwoReportingThreadsLoseNoDispatchedCall) {
    AdDispatcher dispatcher;
    constexpr int kEach = 5000;
    // Written only by the actions, which all run on this thread.
    int ran[2] = {0, 0};
    int outOfOrder = 0;
    const auto produce = [&](int producer) {
        for (int i = 0; i < kEach; ++i) {
            // The dispatcher refuses when full instead of blocking, so a producer tries the same
            // call again until it fits. That pushes 10000 calls through four slots and keeps both
            // threads contending.
            for (;;) {
                try {
                    dispatcher.Enqueue([&, producer, i] {
                        // ran[producer] is the number of that thread's actions run so far, so it
                        // must equal the index of the next one: the third action has i = 2 and
                        // expects 2.
                        outOfOrder += ran[producer] != i ? 1 : 0;
                        ++ran[producer];
                    });
                    break;
                } catch (const ConcurrentRingBufferException&) {
                    std::this_thread::yield();
                }
            }
        }
    };
    std::thread a(produce, 0), b(produce, 1);
    // Ends only when all 10000 actions have run; a lost call would keep it going forever. The
    // producers are joined afterwards because they need this loop to make room for them.
    while (ran[0] + ran[1] < 2 * kEach) {
        if (dispatcher.Count() == 0) std::this_thread::yield();
        dispatcher.Update();
    }
    a.join();
    b.join();
    EXPECT_EQ(ran[0], kEach);
    EXPECT_EQ(ran[1], kEach);
    EXPECT_EQ(outOfOrder, 0) << "each thread's calls run in the order it reported them";
    EXPECT_EQ(dispatcher.Count(), 0);
}

TEST_F(AdRequestServices, TheManagerRunsOneDispatchedActionPerFrameBeforeTheServices) {
    AdServiceKinds::Rewarded().Add<ScriptedRewarded>();
    AdRequestManager& manager = MakeManager(common::Log::Null());
    auto* service = dynamic_cast<ScriptedRewarded*>(manager.RewardedService());
    service->Complete = true;
    Answers answers;
    int ran = 0;
    // The action queues a request: the service's update in the same frame sends it.
    manager.Dispatcher->Enqueue([&] {
        ++ran;
        manager.EnqueueRewardedAd(Request(answers.Record()));
    });
    manager.Dispatcher->Enqueue([&] { ++ran; });
    manager.Dispatcher->Enqueue([&] { throw plat::InvalidOperationException("action broke"); });
    manager.Dispatcher->Enqueue([&] { ++ran; });
    // The first action queues a request and the other three actions wait. A request stays in the
    // queue while it is out, hence the count of 1.
    harness.frame(kDt);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(service->QueuedRequestCount(), 1u);
    // The next three frames take the second action, the throwing one and the last, so ran goes
    // from 1 to 3.
    harness.frames(3, kDt);
    EXPECT_EQ(ran, 3) << "a failing action is logged and the next frame's runs";
    EXPECT_TRUE(harness.until([&] { return !answers.Responses.empty(); }, 20, kDt));
}

TEST_F(AdRequestServices, WithoutValidServicesTheManagerLogsAndRefusesRequests) {
    zarn::testing::RecordingLog log;
    AdRequestManager& manager = MakeManager(log.Log);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(manager.RewardedService(), nullptr);
    EXPECT_EQ(manager.InterstitialService(), nullptr);
    EXPECT_EQ(log.Channel->Messages("error: "),
              std::vector<std::string>({"Could not find any valid provider!", "Could not find any valid provider!"}));
    // A request without a service is refused loudly, since its callback could never be called.
    EXPECT_THROW(manager.EnqueueRewardedAd(Request({})), plat::InvalidOperationException);
    EXPECT_THROW(manager.EnqueueInterstitial(Request({})), plat::InvalidOperationException);
    // The manager's update has to cope with both services being null.
    harness.frames(3, kDt);
    EXPECT_EQ(AdRequestManager::Instance(), &manager);
}

TEST_F(AdRequestServices, PauseAndResumeReachSubscribersAddedFromAnyThread) {
    AdRequestManager& manager = MakeManager(common::Log::Null());
    std::vector<bool> seen;
    const auto id = manager.OnApplicationPauseEvent.Add([&](bool paused) { seen.push_back(paused); });

    // Subscriptions come and go on other threads while the event is raised here.
    std::atomic<bool> stop{false};
    // Its value is never checked, as it depends on how the threads happen to interleave. The
    // handlers only need something harmless to do.
    std::atomic<int> calls{0};
    std::vector<std::thread> churn;
    for (int t = 0; t < 2; ++t)
        churn.emplace_back([&] {
            // Each thread removes just the subscription it added, and Remove must find it even
            // while the event is being raised on the main thread.
            while (!stop.load()) {
                const auto other = manager.OnApplicationPauseEvent.Add([&](bool) { calls.fetch_add(1); });
                EXPECT_TRUE(manager.OnApplicationPauseEvent.Remove(other));
            }
        });
    for (int i = 0; i < 200; ++i) {
        // Even rounds pause and odd ones resume, so every injection is a change and the lasting
        // subscriber must be called exactly 200 times.
        harness.engine().application().inject_pause(i % 2 == 0);
        harness.frame(kDt);
    }
    // The threads have to be finished before the count below, or a subscription that is about to
    // be removed could still be included.
    stop = true;
    for (std::thread& t : churn) t.join();

    ASSERT_EQ(seen.size(), 200u);
    EXPECT_TRUE(seen[0]);
    EXPECT_FALSE(seen[1]);
    EXPECT_EQ(manager.OnApplicationPauseEvent.Count(), 1u) << "every churned subscription left again";
    EXPECT_TRUE(manager.OnApplicationPauseEvent.Remove(id));
    // The id was used up by the removal above, so a second removal reports false instead of
    // failing.
    EXPECT_FALSE(manager.OnApplicationPauseEvent.Remove(id));
}

TEST_F(AdRequestServices, AServiceDestroyedWhileItsRequestIsOutIsNeverTouchedAgain) {
    // Destroyed before its job starts, while it yields, while it waits between polls.
    for (const int frames : {0, 1, 2, 6}) {
        SCOPED_TRACE(frames);
        Answers answers;
        auto service = std::make_unique<ScriptedRewarded>();
        auto request = Request(answers.Record(), 0, 10);
        service->EnqueueRequest(request);
        // Sends the request, so a job is under way from here on while the service is still owned
        // by this test alone.
        service->Update();
        harness.frames(frames, kDt);
        service.reset();
        // 12 frames are 1.5 s, longer than the half second between polls but shorter than the 10 s
        // limit. A waiting job therefore wakes in this span and has to notice that its service is
        // gone.
        harness.frames(12, kDt);
        EXPECT_TRUE(answers.Responses.empty());
        // Only the local pointer is left, so both the queue and the job have released the request.
        // A higher count would mean that a job is still holding it.
        EXPECT_EQ(request.use_count(), 1) << "the job let go of the request";
    }
}

}  // namespace
}  // namespace zarn::ads
