#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/enum_traits.hpp"
#include "platform/sdk/attribution_ad_data.hpp"

namespace plat::sdk {

// An event's attributes in the order given; the SDK sends every value as text.
using AttributionAttributes = std::vector<std::pair<std::string, std::string>>;

// The operations of the install-attribution SDK that the simulation records.
enum class AttributionSdkOp {
    SetCustomUserId,
    ResumeAllTracking,
    StopAllTracking,
    RegisterForAdNetworkAttribution,
    ReadConversionValue,
    SetConversionValueReceiver,
    SetPushDeviceToken,
    Event,
    Revenue,
    CustomRevenue,             // the short form: event name, currency, amount
    CustomRevenueWithProduct,  // the long form, with the product's details
    AdRevenue,
};

inline constexpr EnumEntry<AttributionSdkOp> kAttributionSdkOpEntries[] = {
    {AttributionSdkOp::SetCustomUserId, "SetCustomUserId"},
    {AttributionSdkOp::ResumeAllTracking, "ResumeAllTracking"},
    {AttributionSdkOp::StopAllTracking, "StopAllTracking"},
    {AttributionSdkOp::RegisterForAdNetworkAttribution, "RegisterForAdNetworkAttribution"},
    {AttributionSdkOp::ReadConversionValue, "ReadConversionValue"},
    {AttributionSdkOp::SetConversionValueReceiver, "SetConversionValueReceiver"},
    {AttributionSdkOp::SetPushDeviceToken, "SetPushDeviceToken"},
    {AttributionSdkOp::Event, "Event"},
    {AttributionSdkOp::Revenue, "Revenue"},
    {AttributionSdkOp::CustomRevenue, "CustomRevenue"},
    {AttributionSdkOp::CustomRevenueWithProduct, "CustomRevenueWithProduct"},
    {AttributionSdkOp::AdRevenue, "AdRevenue"},
};
constexpr std::span<const EnumEntry<AttributionSdkOp>> enum_entries(AttributionSdkOp) {
    return kAttributionSdkOpEntries;
}

// The product of a custom revenue in its long form.
struct AttributionProduct {
    std::string sku;
    std::string name;
    std::string category;
    std::int32_t quantity = 0;
    double price = 0.0;

    friend bool operator==(const AttributionProduct&, const AttributionProduct&) = default;
};

// One call the game made on the SDK, with what it passed and where and when it was made.
struct AttributionSdkCall {
    AttributionSdkOp op = AttributionSdkOp::Event;
    // The event's name (events, custom revenue), the custom user id or the push token.
    std::string text;
    AttributionAttributes attributes;           // Event
    std::string currency;                       // Revenue, CustomRevenue*
    double amount = 0.0;                        // Revenue, CustomRevenue*
    std::optional<AttributionProduct> product;  // CustomRevenueWithProduct
    std::optional<AttributionAdData> ad;        // AdRevenue

    std::thread::id thread;
    std::int64_t frame = 0;  // the engine's frame count when it was made
    bool started = false;    // the SDK had started
    // Made on the thread that started the SDK (before the start: on the main thread).
    bool on_start_thread = true;
};

}  // namespace plat::sdk
