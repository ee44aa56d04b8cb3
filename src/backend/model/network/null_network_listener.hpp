#pragma once

#include "backend/model/network/i_network_listener.hpp"

namespace zarn::tubeway2 {

// Offline, no connection and no server time, until the "network" item replaces it.
class NullNetworkListener final : public INetworkListener {
public:
    bool IsInternetAvailable() const override { return false; }
    network::connection::NetworkStatus CurrentNetworkStatus() const override {
        return network::connection::NetworkStatus::NoConnection;
    }
    bool HasFetchedServerTime() const override { return false; }
    plat::DateTime ServerTime() const override { return plat::DateTime::min_value(); }
    plat::async::Task<bool> ScheduleInternetConnectionCheck(plat::async::CancellationToken) override {
        return plat::async::from_result(false);
    }
};

}  // namespace zarn::tubeway2
