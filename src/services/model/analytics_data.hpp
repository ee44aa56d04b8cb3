#pragma once

#include "core/json/json_formatter.hpp"

namespace zarn::tubeway2 {

// One-time analytics events already sent, kept in the profile under "analytics".
struct AnalyticsData {
    bool HomeScreenSeen = false;
    bool AnyRewardClaimed = false;
    bool DasherDetailsSeen = false;
    bool AnyDasherUpgraded = false;

    friend bool operator==(const AnalyticsData&, const AnalyticsData&) = default;
};

}  // namespace zarn::tubeway2

namespace zarn::common {

// Keys "homeScreenShownOnce", "anyRewardClaimed", "dasherDetailsSeen", "anyDasherUpgraded";
// a missing key reads false. JSON null: InvalidOperationException.
template <>
struct JsonFormatter<tubeway2::AnalyticsData> {
    static void Serialize(plat::sys::JsonWriter& writer, const tubeway2::AnalyticsData& value);
    static tubeway2::AnalyticsData Deserialize(plat::sys::JsonReader& reader);
};

}  // namespace zarn::common

namespace zarn::tubeway2 {
using AnalyticsDataFormatter = common::JsonFormatter<AnalyticsData>;
}  // namespace zarn::tubeway2
