// What a run of the game leaves in the analytics log on disk: each run quits normally, so its
// held-back session start is written before the process ends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

#include "app/dasher_process.hpp"
#include "support/answered_consent.hpp"
#include "support/logged_analytics_events.hpp"
#include "support/temp_folder.hpp"

namespace {

using Json = nlohmann::ordered_json;

// The session starts in the log of the data folder: all of them when `drain` (consuming the
// log), else those of the oldest body only.
std::vector<Json> SessionStarts(const std::filesystem::path& data, bool drain) {
    return zarn::testing::EventsNamed(zarn::testing::LoggedAnalyticsEvents(data, drain), "session_start");
}

TEST(Dasher, AnalyticsSessionsContinueAcrossRuns) {
    zarn::testing::TempFolder data;
    const std::string args =
        zarn::testing::kAnswerConsent +
        ("--frames 300 --network none --content " ZARN_SOURCE_DIR "/content --data " + data.path().string());
    const zarn::testing::DasherResult first = zarn::testing::RunDasher(args);
    ASSERT_EQ(first.exit_code, 0) << first.output;
    const std::vector<Json> afterFirst = SessionStarts(data.path(), false);
    ASSERT_EQ(afterFirst.size(), 1u) << "the first run's session start is on disk";
    EXPECT_EQ(afterFirst[0]["core"]["session_no"], 1);

    const zarn::testing::DasherResult second = zarn::testing::RunDasher(args);
    ASSERT_EQ(second.exit_code, 0) << second.output;
    const std::vector<Json> all = SessionStarts(data.path(), true);
    ASSERT_EQ(all.size(), 2u) << "nothing was sent: both runs' session starts are still there";
    EXPECT_EQ(all[1]["core"]["session_no"], 2);
    EXPECT_EQ(all[0]["core"]["user_id"], all[1]["core"]["user_id"]) << "one user id";
}

}  // namespace
