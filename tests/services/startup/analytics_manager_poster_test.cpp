// The game's catalogue events reach the analytics manager as the record kind asks.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "analytics_boot.hpp"
#include "services/analytics/analytics_manager_poster.hpp"

namespace zarn::analytics {
namespace {

using Json = nlohmann::ordered_json;
using zarn::testing::EventsNamed;

// Posts one event of each record kind through the poster, then sets the common parameters and
// checks in the log what was written. Both events are posted while the manager still holds them
// back, and setting the parameters releases them. That step works once: a second call throws.
class AnalyticsManagerPosterTest : public zarn::testing::AnalyticsBoot {};

TEST_F(AnalyticsManagerPosterTest, PostsEachKindAndReleasesTheHeldEventsWithTheCommonSet) {
    Boot();
    AnalyticsManagerPoster poster;
    EventParameters step;
    step.SetParameter("type", std::string("first_launch"));
    poster.PostEvent("app_step", step, tubeway2::AnalyticsRecordKind::WithDeviceData);
    poster.PostEvent("game_start", EventParameters(), tubeway2::AnalyticsRecordKind::Plain);
    EXPECT_TRUE(AnalyticsManager::IsPostDelayed());
    CommonParameters common;
    common.ProfileId("p-1");
    poster.SetEventsCommonParams(common);
    EXPECT_FALSE(AnalyticsManager::IsPostDelayed());
    EXPECT_THROW(poster.SetEventsCommonParams(common), plat::InvalidOperationException) << "once only";

    const std::vector<Json> events = Logged();
    const std::vector<Json> steps = EventsNamed(events, "app_step");
    const std::vector<Json> starts = EventsNamed(events, "game_start");
    ASSERT_EQ(steps.size(), 1u);
    ASSERT_EQ(starts.size(), 1u);
    // Comparing the dumped text also rules out extra keys, which a lookup of "type" alone would
    // miss.
    EXPECT_EQ(steps[0]["custom"].dump(), R"({"type":"first_launch"})");
    EXPECT_TRUE(steps[0].contains("device"));
    EXPECT_FALSE(starts[0].contains("device"));
    EXPECT_EQ(starts[0]["custom"].dump(), "{}");
    // The event was posted before the common set existed and still carries it, so the set is
    // attached on release, not at the time of posting.
    EXPECT_EQ(starts[0]["common"]["profile_id"], "p-1");
}

}  // namespace
}  // namespace zarn::analytics
