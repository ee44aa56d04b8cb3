#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/settings_fields.hpp"

namespace zarn::analytics {

// The analytics package's own settings, "zarn.analytics.package.json" in the settings folders.
struct AnalyticsPackageSettings {
    static constexpr std::string_view SettingsId = "zarn.analytics.package";
    static constexpr std::string_view Title = "ZARN Analytics Package Settings";
    static constexpr std::string_view Description = "Configures internal settings for the analytics package.";

    float WebRequestTimeoutSeconds = 60;  // read and merged; nothing uses it
    std::int32_t AutoFlushDelayInSeconds = 60;
    bool UseCompressionForFlush = false;
    std::int32_t ChunkSizeThresholdKB = 512;  // also the largest event taken
    std::int32_t StorageLimitKB = 10240;
    std::optional<std::string> PersistantPath = "zarn_analytics";
    std::int32_t SessionTimeoutSeconds = 1800;
    std::int32_t EngagementTrackingIntervalInSeconds = 300;
    bool UseEncryptionForStorage = false;

    static void Describe(common::SettingsFields<AnalyticsPackageSettings>& f) {
        f.Member("WebRequestTimeoutSeconds", &AnalyticsPackageSettings::WebRequestTimeoutSeconds)
            .Member("AutoFlushDelayInSeconds", &AnalyticsPackageSettings::AutoFlushDelayInSeconds)
            .Member("UseCompressionForFlush", &AnalyticsPackageSettings::UseCompressionForFlush)
            .Member("ChunkSizeThresholdKB", &AnalyticsPackageSettings::ChunkSizeThresholdKB)
            .Member("StorageLimitKB", &AnalyticsPackageSettings::StorageLimitKB)
            .Member("PersistantPath", &AnalyticsPackageSettings::PersistantPath)
            .Member("SessionTimeoutSeconds", &AnalyticsPackageSettings::SessionTimeoutSeconds)
            .Member("EngagementTrackingIntervalInSeconds",
                    &AnalyticsPackageSettings::EngagementTrackingIntervalInSeconds)
            .Member("UseEncryptionForStorage", &AnalyticsPackageSettings::UseEncryptionForStorage);
    }

    // A file's numbers count only when above 0; its two flags always count (a file without one
    // turns it off); the folder is never taken from a file.
    void MergeSettings(const AnalyticsPackageSettings& other);
};

}  // namespace zarn::analytics
