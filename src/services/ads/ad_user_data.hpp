#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/log/log.hpp"
#include "platform/base/time.hpp"
#include "services/model/ordered_map.hpp"

namespace zarn::ads {

// The player as the ad networks see them, with the age rules for consent and child protection.
class AdUserData {
public:
    // Text parameters in the order the game set them; setting a key again replaces its value in place.
    using CustomParameters = analytics::OrderedMap<std::string>;

    static constexpr std::int32_t SafeAgeForAdvertisingNonCoppa = 16;
    static constexpr std::int32_t MinimumConsentingAge = 13;
    static constexpr std::string_view CustomParamKeyConsent = "consentGiven";

    AdUserData(std::string userId, std::int32_t level, std::int32_t age, std::int32_t numberOfIAPs,
               bool explicitConsentGiven, plat::DateTime userCreationDate, CustomParameters customParameters);
    AdUserData(std::string userId, std::int32_t level, std::int32_t age, std::int32_t numberOfIAPs,
               bool explicitConsentGiven, plat::DateTime userCreationDate);
    // The other's data with new parameters; its consent only as far as it counts (none under 13).
    AdUserData(const AdUserData& other, CustomParameters customParameters);
    AdUserData(const AdUserData&) = default;
    AdUserData& operator=(const AdUserData&) = default;

    CustomParameters ClientCustomParameters;
    std::string UserId;
    std::int32_t Level = 0;
    std::int32_t Age = 0;
    std::int32_t NumberOfIAPs = 0;
    bool ForceCOPPAOnlyConfiguration = false;
    // UTC.
    plat::DateTime UserCreationDate;

    bool ConsentGiven() const { return Age >= MinimumConsentingAge && _explicitConsent; }
    void SetConsentGiven(bool consent) { _explicitConsent = consent; }
    bool IsCoppaUser() const { return Age < SafeAgeForAdvertisingNonCoppa; }
    bool IsPaying() const { return NumberOfIAPs > 0; }
    // Whole seconds since 1970-01-01T00:00:00Z, truncated toward zero (so also for earlier dates).
    std::int64_t UserCreationDateUnixTimestamp() const;
    // The client's parameters plus "consentGiven" = "true" or "false", which replaces a client entry.
    CustomParameters AllCustomParameters() const;

    // Logs an error for every check that fails; true when none does.
    bool Validate(const common::Log& logger) const;
    std::string ToString() const;

private:
    bool _explicitConsent = false;
};

}  // namespace zarn::ads
