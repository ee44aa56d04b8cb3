// Start-up's reports as the analytics log receives them: the start offset in whole seconds, the
// step's parent under "seq" or "stage", and no total time for an item that waits for the player.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>
#include <vector>

#include "analytics_boot.hpp"
#include "services/analytics/bootstrap_analytics.hpp"

namespace zarn::analytics {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;
using tubeway2::BootstrapStepInfo;
using zarn::testing::EventsNamed;

// Feeds start-up reports to BootstrapAnalytics and compares the resulting bootstrap events in the
// analytics log. Total times are the elapsed time passed in plus a start offset, which is the
// engine's running time cut down to whole seconds. The common properties are set first so that the
// events are released, and the frames that make up the offset run before the reports begin.
class BootstrapAnalyticsTest : public zarn::testing::AnalyticsBoot {};

TEST_F(BootstrapAnalyticsTest, TheStartOffsetIsTheWholeSecondsSinceLaunch) {
    Boot();
    SetCommonProperties();
    // 2.9 seconds give an offset of 2000 ms, not 2900 or 3000. The 1500 microseconds below count
    // as 1 ms, which makes 2001, and the end report gives 2000 + 750 = 2750.
    harness->frame(2.9f);
    BootstrapAnalytics reports(true);
    reports.ReportBootstrapStarted("ROOT");
    EXPECT_EQ(reports.StartOffsetMS(), 2000);
    EXPECT_EQ(reports.GetTotalTimeMilliseconds(1500us), 2001) << "truncated toward zero";
    reports.ReportBootstrapEnd("ROOT", 750ms);

    const std::vector<Json> events = Logged();
    const std::vector<Json> start = EventsNamed(events, "bootstrap_start");
    const std::vector<Json> end = EventsNamed(events, "bootstrap_end");
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(start[0]["custom"].dump(), R"({"id":"ROOT","total_time_ms":2000})");
    EXPECT_EQ(end[0]["custom"].dump(), R"({"id":"ROOT","total_time_ms":2750})");
    EXPECT_TRUE(start[0].contains("device")) << "a package event with device data";
}

TEST_F(BootstrapAnalyticsTest, AStepNamesItsParentByKindAndAnInputItemHasNoTotalTime) {
    Boot();
    SetCommonProperties();
    BootstrapAnalytics reports(true);
    reports.ReportBootstrapStarted("ROOT");
    // The first flag decides where the parent goes: true puts "initialize" under stage and leaves
    // seq null, false does the reverse. 12700 microseconds are sent as 12 ms. The total is the
    // plain 40 because less than a whole second has passed since launch.
    reports.ReportBootstrapStep(BootstrapStepInfo{"network", "Completed", 12700us, 12700us, "initialize", true, false},
                                "ROOT", 40ms);
    reports.ReportBootstrapStep(BootstrapStepInfo{"profile", "Failed", 3ms, 3ms, "player", false, false}, "ROOT", 50ms);
    // The last flag marks an item that waits for the player. Its own time of 4 s is still sent as
    // 4000, but the 50 ms passed as elapsed time are dropped and the total is 0.
    reports.ReportBootstrapStep(BootstrapStepInfo{"age", "Completed", 4s, 0s, "consent", false, true}, "ROOT", 50ms);

    const std::vector<Json> steps = EventsNamed(Logged(), "bootstrap_step");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]["custom"].dump(),
              R"({"id":"ROOT","seq":null,"stage":"initialize","item":"network","status":"Completed","time_ms":12,)"
              R"("total_time_ms":40})");
    EXPECT_EQ(steps[1]["custom"].dump(),
              R"({"id":"ROOT","seq":"player","stage":null,"item":"profile","status":"Failed","time_ms":3,)"
              R"("total_time_ms":50})");
    EXPECT_EQ(steps[2]["custom"]["time_ms"], 4000);
    EXPECT_EQ(steps[2]["custom"]["total_time_ms"], 0) << "the player's time is not start-up time";
    EXPECT_FALSE(steps[0].contains("device")) << "a plain record";
}

TEST_F(BootstrapAnalyticsTest, DisabledReportsPostNothing) {
    Boot();
    SetCommonProperties();
    // Three seconds pass first, so an offset taken in spite of the switch would show up as 3000
    // instead of 0.
    harness->frame(3.0f);
    BootstrapAnalytics reports(false);
    reports.ReportBootstrapStarted("ROOT");
    reports.ReportBootstrapStep(BootstrapStepInfo{"build", "Completed", 1ms, 1ms, "initialize", true, false}, "ROOT",
                                1ms);
    reports.ReportBootstrapEnd("ROOT", 1ms);
    EXPECT_EQ(reports.StartOffsetMS(), 0);
    // rfind with position 0 can match only at the start of the name, so a result of 0 means the
    // prefix "bootstrap" is there. Other events, such as a session start, are allowed in the log.
    for (const Json& event : Logged()) EXPECT_NE(event["event_name"].get<std::string>().rfind("bootstrap", 0), 0u);
}

}  // namespace
}  // namespace zarn::analytics
