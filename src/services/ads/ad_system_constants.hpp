#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::ads {

struct AdSystemConstants {
    static constexpr const char* AdConfigurationName = "AdConfiguration";
    static constexpr const char* AdConfigurationResourcesPath = "GeneratedBuildResources/AdConfiguration";
    static constexpr const char* AdAdapterListName = "AdAdapterList";
    static constexpr const char* AdAdapterListResourcesPath = "AdSystem/AdAdapterList";
    // The framework's own name; its registrations stand for the classes found under it.
    static constexpr const char* AdSystemAssemblyPrefix = "ZARN.Ads";
    static constexpr const char* DefaultAdvertisingId = "00000000-0000-0000-0000-000000000000";

    // The member names are the ad-unit texts sent to analytics.
    enum class AdUnitTypes : std::int32_t { rewarded_video = 0, interstitial = 1 };
};

inline constexpr plat::EnumEntry<AdSystemConstants::AdUnitTypes> kAdUnitTypesEntries[] = {
    {AdSystemConstants::AdUnitTypes::rewarded_video, "rewarded_video"},
    {AdSystemConstants::AdUnitTypes::interstitial, "interstitial"}};
constexpr std::span<const plat::EnumEntry<AdSystemConstants::AdUnitTypes>> enum_entries(
    AdSystemConstants::AdUnitTypes) {
    return kAdUnitTypesEntries;
}

}  // namespace zarn::ads
