#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "services/attribution/attribution_data.hpp"

namespace zarn::userattribution {

// A tracking call that arrived off the attribution SDK's thread, kept until the main thread hands
// it to the SDK.
struct TrackingData {
    virtual ~TrackingData() = default;
};

struct EventData final : TrackingData {
    std::string EventName;
    AttributionValueMap EvData;
};

struct IAPData final : TrackingData {
    double Price = 0.0;
    std::string Currency;
};

struct CustomRevenueData final : TrackingData {
    std::string EventName;
    std::string Currency;
    double Amount = 0.0;
    // None: the short form, without the product.
    std::optional<std::string> ProductSKU;
    std::string ProductName;
    std::string ProductCategory;
    std::int32_t ProductQuantity = 0;
    double ProductPrice = 0.0;
};

struct AdRevenueData final : TrackingData {
    std::string MediationName;
    std::string CurrencyCode;
    float Revenue = 0.0f;
    std::optional<AttributionValueMap> ImpressionData;
};

}  // namespace zarn::userattribution
