#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "core/settings/settings.hpp"
#include "platform/package/package_files.hpp"
#include "platform/sys/fs.hpp"
#include "platform/testing/engine_harness.hpp"
#include "services/analytics/analytics_manager.hpp"
#include "services/analytics/analytics_wrapper.hpp"
#include "services/crashreporting/crash_reporting_application.hpp"
#include "services/model/common_parameters.hpp"
#include "support/logged_analytics_events.hpp"
#include "support/temp_folder.hpp"

namespace zarn::testing {

// An engine on a data folder of its own with the three after-first-scene modules started as the
// game starts them; a second Boot on the same folder is a restart. Logged() ends the engine and
// reads the analytics log.
class AnalyticsBoot : public ::testing::Test {
protected:
    void TearDown() override {
        harness.reset();
        common::Settings::Reset();
    }

    // Settings files (name -> text) go into the persistent settings folder first.
    void Boot(const std::vector<std::pair<std::string, std::string>>& settings = {}) {
        harness.reset();
        plat::sys::fs::create_directories(data / "settings");
        plat::sys::fs::create_directories(package / "settings");
        for (const auto& [name, text] : settings) plat::sys::fs::write_all_atomic(data / "settings" / name, text);
        common::Settings::Configure(data.path(), plat::PackageFiles(package.path()));
        plat::testing::HarnessOptions options;
        options.persistent_path = data.path();
        harness.emplace(options);
        analytics::AnalyticsManager::Init();
        analytics::AnalyticsWrapper::Init();
        tubeway2::CrashReportingApplication::Init();
    }
    // Releases the held events, as the "analytics" item does.
    static void SetCommonProperties() {
        analytics::CommonParameters common;
        common.ProfileId("profile-1");
        analytics::AnalyticsManager::InitWithCommonProperties(common);
    }
    std::vector<nlohmann::ordered_json> Logged() {
        harness.reset();
        return LoggedAnalyticsEvents(data.path());
    }

    TempFolder data;
    TempFolder package;
    std::optional<plat::testing::EngineHarness> harness;
};

}  // namespace zarn::testing
