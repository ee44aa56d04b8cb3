/*
 * Carries one impression report as plain data. The optional numbers keep "not reported" apart from
 * a real zero, whereas an unset text is just empty.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zarn::analytics {

// One ad impression as the ads framework reports it.
struct AdImpressionData {
    // Not optional, so an unset time reads as 0.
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
};

}  // namespace zarn::analytics
