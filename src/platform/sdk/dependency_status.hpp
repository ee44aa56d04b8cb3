#pragma once

#include <span>

#include "platform/base/enum_traits.hpp"

namespace plat::sdk {

// The crash-reporting SDK's verdict on its dependencies on the device. Only Available lets the
// SDK be used; UnavailableDisabled is what it reports before any check has completed.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

inline constexpr EnumEntry<DependencyStatus> kDependencyStatusEntries[] = {
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdateRequired, "UnavailableUpdateRequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
};
constexpr std::span<const EnumEntry<DependencyStatus>> enum_entries(DependencyStatus) {
    return kDependencyStatusEntries;
}

}  // namespace plat::sdk
