#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings/settings_fields.hpp"

namespace zarn::network::connection {

// The connectivity listener's settings, "zarn.network.connection.listener.json" in the settings
// folders. The default ping address is a closed port of this machine: a deployment names its
// backend in the settings, so a build without them sends nothing anywhere else.
struct NCListenerSettings {
    static constexpr std::string_view SettingsId = "zarn.network.connection.listener";
    static constexpr std::string_view DefaultPingHost = "https://127.0.0.1:9/ping";

    NCListenerSettings() { EnsurePingHostFormat(); }

    std::string PingHost = std::string(DefaultPingHost);
    std::int32_t PingPort = 443;  // kept and merged; the check does not use it
    float PingTimeoutInSeconds = 2.0f;
    float CheckIntervalInSeconds_NoConnection = 3.0f;
    float MinCheckIntervalInSeconds_WithConnection = 3.0f;
    float MaxCheckIntervalInSeconds_WithConnection = 30.0f;
    float CheckInternetTaskDelayInSeconds = 0.5f;
    bool UserRequestedCheckResetsSystem = true;
    float Offline_SecondInternetCheckDelaySeconds = 0.1f;

    static void Describe(common::SettingsFields<NCListenerSettings>& f) {
        f.Member("PingHost", &NCListenerSettings::PingHost)
            .Member("PingPort", &NCListenerSettings::PingPort)
            .Member("PingTimeoutInSeconds", &NCListenerSettings::PingTimeoutInSeconds)
            .Member("CheckIntervalInSeconds_NoConnection", &NCListenerSettings::CheckIntervalInSeconds_NoConnection)
            .Member("MinCheckIntervalInSeconds_WithConnection",
                    &NCListenerSettings::MinCheckIntervalInSeconds_WithConnection)
            .Member("MaxCheckIntervalInSeconds_WithConnection",
                    &NCListenerSettings::MaxCheckIntervalInSeconds_WithConnection)
            .Member("CheckInternetTaskDelayInSeconds", &NCListenerSettings::CheckInternetTaskDelayInSeconds)
            .Member("UserRequestedCheckResetsSystem", &NCListenerSettings::UserRequestedCheckResetsSystem)
            .Member("Offline_SecondInternetCheckDelaySeconds",
                    &NCListenerSettings::Offline_SecondInternetCheckDelaySeconds);
    }

    // An address without a scheme is an HTTPS one.
    void EnsurePingHostFormat();

    // A later source sets a ping address with more than white space, a port and limits above 0;
    // it always sets the reset switch and the second-chance pause, so it may turn them off.
    void MergeSettings(const NCListenerSettings& other);
};

}  // namespace zarn::network::connection
