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

// Every analytics event in the event log of a data folder, oldest first, read as the uploader
// reads it, each object with its keys in their written order; the log is consumed. Call only
// when no game holds the folder.
inline std::vector<nlohmann::ordered_json> AnalyticsEventsOnDisk(const std::filesystem::path& data) {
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
        log->ConsumeChunk();
    }
    return events;
}

// The events of those names, in order.
inline std::vector<nlohmann::ordered_json> Named(const std::vector<nlohmann::ordered_json>& events,
                                                 const std::vector<std::string>& names) {
    std::vector<nlohmann::ordered_json> out;
    for (const nlohmann::ordered_json& e : events)
        for (const std::string& name : names)
            if (e.value("event_name", "") == name) out.push_back(e);
    return out;
}

}  // namespace zarn::testing
