/*
 * Defines the answers to the app-tracking request and a table pairing each value with its name.
 * The table is reached through enum_entries, which is picked by the enum's type, so one lookup
 * function name can serve different enums.
 */
#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::ads {

// The device's answer to the app-tracking request. Android has no such prompt and answers
// NotSupported, which is 99999, not 4.
enum class ATTrackingManagerAuthorizationStatus : std::int32_t {
    // The numbers are part of the contract with native code: OnRequestComplete in
    // ATTrackingAuthorizationPlugin casts the reported integer straight to this type, so 2 arrives
    // as Denied. Renumbering would change what an answer means.
    ATTrackingManagerAuthorizationStatusNotDetermined = 0,
    ATTrackingManagerAuthorizationStatusRestricted = 1,
    ATTrackingManagerAuthorizationStatusDenied = 2,
    ATTrackingManagerAuthorizationStatusAuthorized = 3,
    // The plugin also passes this value itself, as an integer, when the device has no prompt.
    ATTrackingManagerAuthorizationNotSupported = 99999,
};

// The member names are the texts analytics receives.
inline constexpr plat::EnumEntry<ATTrackingManagerAuthorizationStatus> kATTrackingManagerAuthorizationStatusEntries[] =
    {{ATTrackingManagerAuthorizationStatus::ATTrackingManagerAuthorizationStatusNotDetermined,
      "ATTrackingManagerAuthorizationStatusNotDetermined"},
     {ATTrackingManagerAuthorizationStatus::ATTrackingManagerAuthorizationStatusRestricted,
      "ATTrackingManagerAuthorizationStatusRestricted"},
     {ATTrackingManagerAuthorizationStatus::ATTrackingManagerAuthorizationStatusDenied,
      "ATTrackingManagerAuthorizationStatusDenied"},
     {ATTrackingManagerAuthorizationStatus::ATTrackingManagerAuthorizationStatusAuthorized,
      "ATTrackingManagerAuthorizationStatusAuthorized"},
     {ATTrackingManagerAuthorizationStatus::ATTrackingManagerAuthorizationNotSupported,
      "ATTrackingManagerAuthorizationNotSupported"}};
// The argument's value is ignored. An enumerator added above needs its own entry in the array, as
// nothing here derives one from the other.
constexpr std::span<const plat::EnumEntry<ATTrackingManagerAuthorizationStatus>> enum_entries(
    ATTrackingManagerAuthorizationStatus) {
    return kATTrackingManagerAuthorizationStatusEntries;
}

}  // namespace zarn::ads
