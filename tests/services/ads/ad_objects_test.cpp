// Ad objects: their state tables, how their end reaches a listener (through the dispatcher, on
// the main thread, one call per frame, read when the call runs), and playing one twice.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/engine.hpp"
#include "services/ads/ad_request_manager.hpp"
#include "services/ads/ads_test_support.hpp"

namespace zarn::ads::testing {
namespace {

class AdObjects : public AdsTest {
protected:
    // Ads hand their listener calls to the dispatcher of AdRequestManager::Instance(), so the
    // manager has to exist before an ad ends. The base SetUp goes first because it provides the
    // harness and the log channel used here.
    void SetUp() override {
        AdsTest::SetUp();
        plat::SceneObject& object = harness->engine().create_object("AdRequestManager");
        object.add_component<AdRequestManager>();
        AdRequestManager::Instance()->Init(Logger());
    }

    std::shared_ptr<TestInterstitial> Interstitial() {
        return std::make_shared<TestInterstitial>(Logger(), std::make_shared<RecordingInterstitialListener>(calls),
                                                  "between_runs");
    }
    std::shared_ptr<TestRewardedAd> Rewarded() {
        return std::make_shared<TestRewardedAd>(Logger(), std::make_shared<RecordingRewardedListener>(calls), "revive");
    }

    // Listeners of all ads in a test write to this one record, so the order of calls across
    // different ads can be checked.
    ListenerCalls calls;
};

TEST_F(AdObjects, StatusFollowsTheReportsOfEachKind) {
    using Step = std::function<void(TestInterstitial&)>;
    const Step play = [](TestInterstitial& ad) { ad.Play(); };
    const Step shown = [](TestInterstitial& ad) { ad.Shown(); };
    const Step closed = [](TestInterstitial& ad) { ad.Closed(); };
    const Step failed = [](TestInterstitial& ad) { ad.Failed(); };
    struct InterstitialCase {
        std::vector<Step> steps;
        InterstitialStatus status;
        bool active;
    };
    // Play alone only reaches Loading; the ad counts as active from the report that it is shown
    // until it ends. A failure may come from Loading or from Playing and gives the same status.
    const InterstitialCase interstitials[] = {
        {{}, InterstitialStatus::Ready, false},
        {{play}, InterstitialStatus::Loading, false},
        {{play, shown}, InterstitialStatus::Playing, true},
        {{play, shown, closed}, InterstitialStatus::Success, false},
        {{play, failed}, InterstitialStatus::Failure, false},
        {{play, shown, failed}, InterstitialStatus::Failure, false},
    };
    for (std::size_t i = 0; i < std::size(interstitials); ++i) {
        const auto ad = Interstitial();
        for (const Step& step : interstitials[i].steps) step(*ad);
        EXPECT_EQ(ad->Status(), interstitials[i].status) << "interstitial case " << i;
        EXPECT_EQ(ad->IsActive(), interstitials[i].active) << "interstitial case " << i;
    }

    using RewardedStep = std::function<void(TestRewardedAd&)>;
    // This step also checks that Play accepts a ready ad, since a rewarded ad returns its result
    // where an interstitial returns nothing that is checked.
    const RewardedStep rplay = [](TestRewardedAd& ad) { EXPECT_TRUE(ad.Play()); };
    const RewardedStep rshown = [](TestRewardedAd& ad) { ad.Shown(); };
    const RewardedStep success = [](TestRewardedAd& ad) { ad.Succeeded(Placement("revive", "revive_token", 1)); };
    const RewardedStep rclosed = [](TestRewardedAd& ad) { ad.Closed(); };
    const RewardedStep rfailed = [](TestRewardedAd& ad) { ad.Failed(); };
    struct RewardedCase {
        std::vector<RewardedStep> steps;
        RewardedAdStatus status;
        bool active, playing;
    };
    // Success ends the playing but leaves the ad active, and a later close changes neither. A
    // close without a success before it becomes Failure, so the order of the two reports decides
    // whether the player is rewarded.
    const RewardedCase rewarded[] = {
        {{}, RewardedAdStatus::Ready, false, false},
        {{rplay}, RewardedAdStatus::Loading, false, false},
        {{rplay, rshown}, RewardedAdStatus::Playing, true, true},
        {{rplay, rshown, success}, RewardedAdStatus::Success, true, false},
        {{rplay, rshown, rclosed}, RewardedAdStatus::Failure, false, false},
        {{rplay, rshown, success, rclosed}, RewardedAdStatus::Success, true, false},
        {{rplay, rfailed}, RewardedAdStatus::Failure, false, false},
    };
    for (std::size_t i = 0; i < std::size(rewarded); ++i) {
        const auto ad = Rewarded();
        for (const RewardedStep& step : rewarded[i].steps) step(*ad);
        EXPECT_EQ(ad->Status(), rewarded[i].status) << "rewarded case " << i;
        EXPECT_EQ(ad->IsActive(), rewarded[i].active) << "rewarded case " << i;
        EXPECT_EQ(ad->IsAdPlaying(), rewarded[i].playing) << "rewarded case " << i;
    }
}

TEST_F(AdObjects, ARewardedAdClosedWhilePlayingReportsFailureAndAfterItsSuccessTheReward) {
    const auto quit = Rewarded();
    quit->Play();
    quit->Shown();
    quit->Closed();
    const auto watched = Rewarded();
    watched->Play();
    watched->Shown();
    watched->Succeeded(Placement("revive", "revive_token", 1));
    watched->Closed();
    // Two ends are queued and a frame runs one, so two frames deliver them in the order of the
    // closes. The third would reveal a repeated call.
    harness->frames(3);
    EXPECT_EQ(calls.Calls, (std::vector<std::string>{"closed Failure", "closed Success revive : revive_token : 1"}));
    EXPECT_GT(watched->LoadingTimeMS(), -1);
}

TEST_F(AdObjects, AListenerRemovedAfterTheCloseWasEnqueuedIsNotCalled) {
    const auto interstitial = Interstitial();
    interstitial->Play();
    interstitial->Shown();
    interstitial->Closed();
    const auto rewarded = Rewarded();
    rewarded->Play();
    rewarded->Failed();
    // Both ends are already queued, but no frame has run. A call that had captured its listener
    // when it was queued would still reach it here.
    interstitial->RemoveListener();
    rewarded->RemoveListener();
    harness->frames(3);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(calls.Calls.empty()) << calls.Calls.front();
    EXPECT_EQ(AdRequestManager::Instance()->Dispatcher->Count(), 0) << "both calls ran, and found no listener";
}

TEST_F(AdObjects, ReportsFromAWorkerThreadReachTheListenersOnTheMainThreadOnePerFrame) {
    const auto interstitial = Interstitial();
    const auto rewarded = Rewarded();
    interstitial->Play();
    rewarded->Play();
    std::thread network([&] {
        interstitial->Shown();
        interstitial->Failed();
        rewarded->Shown();
        rewarded->Closed();
    });
    // Joining first means all reports are in before the list is read, so the emptiness below is a
    // firm result and not a matter of timing.
    network.join();
    EXPECT_TRUE(calls.Calls.empty()) << "nothing runs on the reporting thread";
    harness->frame();
    // Two ends are waiting, yet one frame delivers one. The other must stay queued for the next
    // frame.
    ASSERT_EQ(calls.Calls.size(), 1u);
    harness->frame();
    ASSERT_EQ(calls.Calls, (std::vector<std::string>{"watch failure", "closed Failure"}));
    for (const std::thread::id& thread : calls.Threads) EXPECT_EQ(thread, std::this_thread::get_id());
    EXPECT_EQ(channel->Starting("error: Interstitial Failure ID:").size(), 1u);
}

TEST_F(AdObjects, PlayingAnAdThatIsNotReadyLogsItsErrorAndShowsNothing) {
    const auto interstitial = Interstitial();
    interstitial->Play();
    // The first Play moved the ad to Loading, so this one finds it no longer Ready, logs the error
    // and doesn't present it again.
    interstitial->Play();
    EXPECT_EQ(interstitial->Presented, 1);
    const auto lines = channel->Starting("error: Cannot play interstitial when it isn't ready ID:");
    ASSERT_EQ(lines.size(), 1u);
    // The text after "ThreadID:" differs from run to run, so only the part up to it is compared.
    EXPECT_NE(lines[0].find(std::to_string(interstitial->InstanceID()) + " ThreadID:"), std::string::npos) << lines[0];

    const auto rewarded = Rewarded();
    EXPECT_TRUE(rewarded->Play());
    EXPECT_FALSE(rewarded->Play());
    EXPECT_EQ(rewarded->Presented, 1);
    EXPECT_TRUE(channel->Has("error: Cannot play rewarded ad when it isn't ready"));

    const auto next = Interstitial();
    // A rewarded ad was made between the two interstitials and the ids still follow each other, so
    // rewarded ads don't use up interstitial ids.
    EXPECT_EQ(next->InstanceID(), interstitial->InstanceID() + 1) << "every interstitial takes the next id";
}

}  // namespace
}  // namespace zarn::ads::testing
