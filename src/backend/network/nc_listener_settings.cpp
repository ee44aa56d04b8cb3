/*
 * Overlays one set of listener settings on another: a host, port or interval from other wins only
 * when it is filled in, while the last two settings are copied as they stand.
 */
#include "backend/network/nc_listener_settings.hpp"

#include <algorithm>
#include <cctype>

namespace zarn::network::connection {

namespace {

void TakeIfPositive(float& target, float other) {
    // Zero, negative numbers and NaN fail the comparison: 2.5 over 5 gives 2.5, but 0 over 5 keeps
    // 5.
    if (other > 0.0f) target = other;
}

}  // namespace

void NCListenerSettings::EnsurePingHostFormat() {
    if (!PingHost.starts_with("http")) PingHost = "https://" + PingHost;
}

void NCListenerSettings::MergeSettings(const NCListenerSettings& other) {
    // An empty host counts as blank too, because all_of is true for an empty range. The unsigned
    // char parameter keeps negative values away from isspace, where they would be undefined
    // behavior.
    const bool blank =
        std::all_of(other.PingHost.begin(), other.PingHost.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (!blank) {
        PingHost = other.PingHost;
        EnsurePingHostFormat();
    }
    if (other.PingPort > 0) PingPort = other.PingPort;
    TakeIfPositive(PingTimeoutInSeconds, other.PingTimeoutInSeconds);
    TakeIfPositive(CheckIntervalInSeconds_NoConnection, other.CheckIntervalInSeconds_NoConnection);
    TakeIfPositive(MinCheckIntervalInSeconds_WithConnection, other.MinCheckIntervalInSeconds_WithConnection);
    TakeIfPositive(MaxCheckIntervalInSeconds_WithConnection, other.MaxCheckIntervalInSeconds_WithConnection);
    TakeIfPositive(CheckInternetTaskDelayInSeconds, other.CheckInternetTaskDelayInSeconds);
    // These two have no value that means unset, so each merge replaces them, even with false or 0.
    UserRequestedCheckResetsSystem = other.UserRequestedCheckResetsSystem;
    Offline_SecondInternetCheckDelaySeconds = other.Offline_SecondInternetCheckDelaySeconds;
}

}  // namespace zarn::network::connection
