// What a run of the game leaves in the analytics log on disk: each run quits normally, so its
// held-back session start is written before the process ends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dasher_process.hpp"
#include "core/log/log.hpp"
#include "meta/storage/file_storage.hpp"
#include "services/analytics/persistent_analytics_event_log.hpp"
#include "support/temp_folder.hpp"

namespace {

using Json = nlohmann::json;
using zarn::analytics::AsyncRes;
using zarn::analytics::PersistentAnalyticsEventLog;

// The session starts in the log of the data folder; the log is read as the uploader would read
// it, all of it when `drain` (consuming it), else the oldest body only.
std::vector<Json> SessionStarts(const std::filesystem::path& data, bool drain) {
    const std::string folder = (data / "zarn_analytics" / "raw").string();
    const auto log = PersistentAnalyticsEventLog::CreateAnalyticsEventLog(
        "zarn_analytics/raw", 512, 10240, std::make_shared<zarn::tubeway2::FileStorage>(folder),
        zarn::common::Log::Null());
    std::vector<Json> starts;
    for (int i = 0; i < 100 && log->HasData(); ++i) {
        const std::shared_ptr<AsyncRes> request = log->GetNextChunkForServerAsync();
        if (!request->WaitUntilReady(std::chrono::seconds(10)) || !request->Result) break;
        const Json body = Json::parse(std::string(request->Result->begin(), request->Result->end()));
        for (const Json& event : body["events"])
            if (event["event_name"] == "session_start") starts.push_back(event);
        if (!drain) break;
        log->ConsumeChunk();
    }
    return starts;
}

TEST(Dasher, AnalyticsSessionsContinueAcrossRuns) {
    zarn::testing::TempFolder data;
    const std::string args =
        "--frames 300 --network none --content " ZARN_SOURCE_DIR "/content --data " + data.path().string();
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
