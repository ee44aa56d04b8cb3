// The analytics wrapper: its own sample value, the SDK step it skips, the analytics step it
// always runs, and the package-level events it fills.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "analytics_boot.hpp"
#include "platform/base/errors.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/testing/log_capture.hpp"
#include "services/analytics/analytics_wrapper.hpp"
#include "services/analytics/analytics_wrapper_preferences.hpp"

namespace zarn::analytics {
namespace {

using Json = nlohmann::ordered_json;
using zarn::testing::EventsNamed;

// Checks how the wrapper splits an event into an SDK step, which the user's sample value may
// switch off, and an analytics step, which runs regardless. The sample value is stored in the
// preferences by Init and survives a restart on the same data folder; tests force it to land on a
// chosen side of a limit. Results are read from the wrapper's answers, from counters in the steps,
// from the console and, last, from the analytics log.
class AnalyticsWrapperTest : public zarn::testing::AnalyticsBoot {
protected:
    // The fallback of -1 lies outside the range 0 to 99, so a value that was never stored fails
    // the range check instead of passing as a draw.
    int StoredSampleValue() { return harness->preferences().get_int(AnalyticsWrapperPreferences::SampleValueKey, -1); }
};

TEST_F(AnalyticsWrapperTest, TheSampleValueIsDrawnOnceStoredAndReadBackOnTheNextStart) {
    Boot();
    const int drawn = StoredSampleValue();
    EXPECT_GE(drawn, 0);
    EXPECT_LE(drawn, 99);
    Boot();
    EXPECT_EQ(StoredSampleValue(), drawn) << "kept across starts";
    // The forced value always differs from the drawn one and stays within 0 to 99: 42 becomes 43,
    // and 99 becomes 98. Without the difference the last check could not tell the new value from
    // the old one.
    AnalyticsWrapper::ForceSetUserSampleValue(drawn == 99 ? 98 : drawn + 1);
    Boot();
    EXPECT_EQ(StoredSampleValue(), drawn == 99 ? 98 : drawn + 1);
}

TEST_F(AnalyticsWrapperTest, TheSdkStepOfBootstrapStepRunsUpTo25AndTheEventReachesTheManagerEitherWay) {
    struct Case {
        int sample;
        bool sdkStepRuns;
    };
    // The limit is inclusive: 25 still runs the SDK step and 26 is the first value that skips it,
    // with 0 as the lower end.
    for (const Case c : {Case{25, true}, Case{26, false}, Case{0, true}}) {
        SCOPED_TRACE(c.sample);
        Boot();
        AnalyticsWrapper::ForceSetUserSampleValue(c.sample);
        SetCommonProperties();
        EXPECT_EQ(AnalyticsWrapper::CheckEventShouldBeIgnored("bootstrap_step"), !c.sdkStepRuns);
        int sdkSteps = 0;
        AnalyticsWrapper::RunPostEvents(
            "bootstrap_step", [&] { ++sdkSteps; }, [] {});
        EXPECT_EQ(sdkSteps, 0) << "the SDK step waits for the SDK check";
        // These frames let the SDK check finish; a step that is not skipped then runs once, and a
        // skipped one stays at zero.
        harness->frames(3);
        EXPECT_EQ(sdkSteps, c.sdkStepRuns ? 1 : 0);

        BootstrapStepData step;
        step.Id = "ROOT";
        step.Item = "build";
        AnalyticsWrapper::PostBootstrapStep(step);
        // The one event comes from PostBootstrapStep, since the analytics step given to
        // RunPostEvents above is empty. It arrives for the sample 26 as well.
        EXPECT_EQ(EventsNamed(Logged(), "bootstrap_step").size(), 1u);
    }
}

TEST_F(AnalyticsWrapperTest, NoOtherEventIsSkippedAndNothingBeforeInit) {
    Boot();
    // 99 is the highest value a draw can give, so an event with any lower limit would be ignored
    // here. Of the names tried, bootstrap_step is the one that is.
    AnalyticsWrapper::ForceSetUserSampleValue(99);
    for (const char* name :
         {"ad_impression", "ad_request", "ad_loaded", "data_req", "data_resp", "bootstrap_start", "bootstrap_end"})
        EXPECT_FALSE(AnalyticsWrapper::CheckEventShouldBeIgnored(name)) << name;
    EXPECT_TRUE(AnalyticsWrapper::CheckEventShouldBeIgnored("bootstrap_step"));

    // The engine is built directly instead of through Boot, so the wrapper's Init does not run and
    // the forced 99 no longer has an effect.
    harness.reset();
    harness.emplace();
    EXPECT_FALSE(AnalyticsWrapper::CheckEventShouldBeIgnored("bootstrap_step")) << "a new engine before Init";
}

TEST_F(AnalyticsWrapperTest, ASettingsFileReplacesTheSampledEvents) {
    // The file's map takes the place of the built-in one and is not merged with it. With a sample
    // of 50, ad_request is over its limit of 10, while bootstrap_step, whose built-in limit of 25
    // would also exclude 50, is let through.
    Boot({{"zarn.analytics.wrapper.json", R"({"SampledEvents": {"ad_request": 10}})"}});
    AnalyticsWrapper::ForceSetUserSampleValue(50);
    EXPECT_TRUE(AnalyticsWrapper::CheckEventShouldBeIgnored("ad_request"));
    EXPECT_FALSE(AnalyticsWrapper::CheckEventShouldBeIgnored("bootstrap_step"));
}

TEST_F(AnalyticsWrapperTest, AnAdImpressionWithoutRevenueSendsZerosWithItsFifteenKeysInOrder) {
    Boot();
    SetCommonProperties();
    AdImpressionData data;
    data.AdDisplayTimeMS = (std::int64_t{1} << 32) + 1500;  // only the low 32 bits travel
    data.AuctionId = "auction";
    data.AdUnit = "rewarded";
    data.AdNetwork = "network";
    data.InstanceName = "instance";
    data.InstanceId = "7";
    data.Country = "DE";
    data.Placement = "revive";
    data.Precision = "exact";
    data.Ab = "b";
    data.SegmentName = "segment";
    data.EncryptedCPM = "cpm";
    // Posted first with the revenue, the lifetime revenue and the conversion value unset, then
    // again with the three filled in.
    AnalyticsWrapper::PostAdImpressionEvent(data);
    data.Revenue = 0.25;
    data.LifetimeRevenue = 1.5;
    data.ConversionValue = 3;
    AnalyticsWrapper::PostAdImpressionEvent(data);

    const std::vector<Json> impressions = EventsNamed(Logged(), "ad_impression");
    ASSERT_EQ(impressions.size(), 2u);
    // The dump fixes the order of the keys as well as their values. The unset numbers appear as 0,
    // not as null, and loading_ms is 4294968796 - 4294967296 = 1500.
    EXPECT_EQ(impressions[0]["custom"].dump(),
              R"({"ab":"b","ad_unit":"rewarded","auction_id":"auction","conversion_value":0,"country":"DE",)"
              R"("lifetime_revenue":0,"loading_ms":1500,"revenue":0,"placement":"revive","ad_network":"network",)"
              R"("instance_name":"instance","precision":"exact","instance_id":"7","segment_name":"segment",)"
              R"("encrypted_cpm":"cpm"})");
    EXPECT_EQ(impressions[1]["custom"]["revenue"], 0.25);
    EXPECT_EQ(impressions[1]["custom"]["lifetime_revenue"], 1.5);
    EXPECT_EQ(impressions[1]["custom"]["conversion_value"], 3);
}

TEST_F(AnalyticsWrapperTest, AFailingAnalyticsStepIsLoggedAndTheCallerGoesOn) {
    Boot();
    plat::testing::LogCapture console;
    bool after = false;
    AnalyticsWrapper::RunPostEvents(
        "ad_request", [] {}, [] { throw plat::InvalidOperationException("the manager refused it"); });
    // Reaching this line is the proof: an exception that escaped RunPostEvents would have ended
    // the test before it.
    after = true;
    EXPECT_TRUE(after);
    EXPECT_TRUE(console.contains("Analytics exception: the manager refused it"));

    // Cleared so that the check below can't be met by the message of the first failure.
    console.clear();
    AdImpressionData huge;
    huge.AdUnit = std::string(600 * 1024, 'x');  // beyond the largest event the log takes
    SetCommonProperties();
    AnalyticsWrapper::PostAdImpressionEvent(huge);
    EXPECT_TRUE(console.contains("Analytics exception: ")) << "a refused event is logged, not thrown";
}

TEST_F(AnalyticsWrapperTest, UpdateIDFASetsTheAdvertisingIdOfLaterEvents) {
    Boot();
    SetCommonProperties();
    AnalyticsWrapper::UpdateIDFA("ad-id-1");
    AnalyticsWrapper::PostAdRequestedEvent("interstitial");
    const std::vector<Json> requests = EventsNamed(Logged(), "ad_request");
    ASSERT_EQ(requests.size(), 1u);
    // The id lands in the common part although the common properties were set before it, so later
    // events pick up the change.
    EXPECT_EQ(requests[0]["common"]["advertising_id"], "ad-id-1");
    EXPECT_EQ(requests[0]["custom"].dump(), R"({"ad_unit":"interstitial"})");
}

}  // namespace
}  // namespace zarn::analytics
