#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/log/log.hpp"
#include "meta/storage/file_storage.hpp"
#include "services/analytics/persistent_analytics_event_log.hpp"

namespace zarn::testing {

// The events of the analytics log (their keys in the order written) in a data folder (its plain files), oldest first, read as the
// uploader reads them: every chunk when `consume` (emptying the log), else the oldest body only.
// Read it once nothing else has the log open (the engine has gone, or the process has ended).
inline std::vector<nlohmann::ordered_json> LoggedAnalyticsEvents(const std::filesystem::path& data,
                                                                 bool consume = true) {
    const std::string folder = (data / "zarn_analytics" / "raw").string();
    const auto log = analytics::PersistentAnalyticsEventLog::CreateAnalyticsEventLog(
        "zarn_analytics/raw", 512, 10240, std::make_shared<tubeway2::FileStorage>(folder), common::Log::Null());
    std::vector<nlohmann::ordered_json> events;
    for (int i = 0; i < 1000 && log->HasData(); ++i) {
        const std::shared_ptr<analytics::AsyncRes> request = log->GetNextChunkForServerAsync();
        if (!request->WaitUntilReady(std::chrono::seconds(10)) || !request->Result) break;
        const nlohmann::ordered_json body =
            nlohmann::ordered_json::parse(std::string(request->Result->begin(), request->Result->end()));
        for (const nlohmann::ordered_json& event : body["events"]) events.push_back(event);
        if (!consume) break;
        log->ConsumeChunk();
    }
    return events;
}

// The events of that name, in order.
inline std::vector<nlohmann::ordered_json> EventsNamed(const std::vector<nlohmann::ordered_json>& events,
                                                       const std::string& name) {
    std::vector<nlohmann::ordered_json> out;
    for (const nlohmann::ordered_json& e : events)
        if (e["event_name"] == name) out.push_back(e);
    return out;
}

}  // namespace zarn::testing
