/*
 * Adapts the connectivity listener to the INetworkListener interface by forwarding each call
 * unchanged; it keeps no state of its own, so its answers are as current and as thread-safe as the
 * listener's.
 */
#pragma once

#include "backend/model/network/i_network_listener.hpp"
#include "backend/network/network_connection_listener.hpp"

namespace zarn::network::connection {

// NetworkService over a connectivity listener.
class NetworkListenerWrapper final : public tubeway2::INetworkListener {
public:
    // The listener must outlive the wrapper.
    explicit NetworkListenerWrapper(NetworkConnectionListener& listener) : _listener(listener) {}

    bool IsInternetAvailable() const override { return _listener.IsInternetAvailable(); }
    NetworkStatus CurrentNetworkStatus() const override { return _listener.CurrentNetworkStatus(); }
    bool HasFetchedServerTime() const override { return _listener.HasFetchedServerTime(); }
    plat::DateTime ServerTime() const override { return _listener.ServerTime(); }
    plat::async::Task<bool> ScheduleInternetConnectionCheck(plat::async::CancellationToken token) override {
        return _listener.ScheduleInternetConnectionCheck(std::move(token));
    }

private:
    // Not owned: destroying the wrapper neither shuts the listener down nor ends its poll loop.
    NetworkConnectionListener& _listener;
};

}  // namespace zarn::network::connection
