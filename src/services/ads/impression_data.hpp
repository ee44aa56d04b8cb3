/*
 * Plain data without behaviour. The optional numbers keep a value that was not reported apart from
 * a real 0, whereas a text that was not reported can only be empty.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zarn::ads {

// One ad impression as a provider reports it.
struct ImpressionData {
    std::int64_t AdDisplayTimeMS = 0;
    std::string AuctionId;
    std::string AdUnit;
    std::string AdNetwork;
    std::string InstanceName;
    std::string InstanceId;
    std::string Country;
    std::string Placement;
    std::optional<double> Revenue;
    std::string Precision;
    std::string Ab;
    std::string SegmentName;
    std::optional<double> LifetimeRevenue;
    std::string EncryptedCPM;
    std::optional<std::int32_t> ConversionValue;
    std::string AllData;
};

}  // namespace zarn::ads
