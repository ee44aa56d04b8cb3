// The device's connectivity as a test sets it: online over Wi-Fi, or no connection at all.
#pragma once

#include "backend/model/network/i_network_listener.hpp"
#include "platform/async/task.hpp"

namespace zarn::testing {

class SwitchedNetwork final : public tubeway2::INetworkListener {
public:
    explicit SwitchedNetwork(bool online = true) : Online(online) {}

    // Read afresh on each call, so a test can flip it midway and the next query follows; nothing
    // is notified of the change.
    bool Online;

    bool IsInternetAvailable() const override { return Online; }
    network::connection::NetworkStatus CurrentNetworkStatus() const override {
        return Online ? network::connection::NetworkStatus::ConnectedToWIFI
                      : network::connection::NetworkStatus::NoConnection;
    }
    // No server time is ever reported as fetched, and the time itself is a fixed minimum.
    bool HasFetchedServerTime() const override { return false; }
    plat::DateTime ServerTime() const override { return plat::DateTime::min_value(); }
    // Finishes at once with the value at the moment of the call; the token is ignored.
    plat::async::Task<bool> ScheduleInternetConnectionCheck(plat::async::CancellationToken) override {
        return plat::async::from_result(Online);
    }
};

}  // namespace zarn::testing
