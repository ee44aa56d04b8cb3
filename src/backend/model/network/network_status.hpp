#pragma once

#include <cstdint>
#include <span>

#include "platform/base/enum_traits.hpp"

namespace zarn::network::connection {

// The device's network as its native helper reports it; the names appear in logs and analytics.
enum class NetworkStatus : std::int32_t {
    Invalid = -1,  // nothing reported yet
    NoConnection = 0,
    ConnectedToWIFI = 1,
    ConnectedToData = 2,
};

inline constexpr plat::EnumEntry<NetworkStatus> kNetworkStatusEntries[] = {
    {NetworkStatus::Invalid, "Invalid"},
    {NetworkStatus::NoConnection, "NoConnection"},
    {NetworkStatus::ConnectedToWIFI, "ConnectedToWIFI"},
    {NetworkStatus::ConnectedToData, "ConnectedToData"},
};
constexpr std::span<const plat::EnumEntry<NetworkStatus>> enum_entries(NetworkStatus) { return kNetworkStatusEntries; }

}  // namespace zarn::network::connection
