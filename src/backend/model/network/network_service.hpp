#pragma once

#include <memory>

#include "backend/model/network/i_network_listener.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

// The game's view of connectivity and server time, the services container's `Network`.
class NetworkService {
public:
    // Over the null listener: offline until start-up has run "network".
    NetworkService();
    // ArgumentNullException without a listener.
    explicit NetworkService(std::shared_ptr<INetworkListener> listener);

    bool IsOnline() const { return _listener->IsInternetAvailable(); }
    network::connection::NetworkStatus NetworkStatus() const { return _listener->CurrentNetworkStatus(); }
    bool HasServerTime() const { return _listener->HasFetchedServerTime(); }
    plat::DateTime ServerTime() const { return _listener->ServerTime(); }

    plat::async::Task<bool> CheckConnection(plat::async::CancellationToken token = {});
    // The same check. Neither the timeout nor the token ends it early: the source they feed is
    // let go as soon as the check has started, so the answer always comes from a finished check.
    plat::async::Task<bool> CheckConnection(plat::Duration timeout, plat::async::CancellationToken token);

private:
    std::shared_ptr<INetworkListener> _listener;
};

}  // namespace zarn::tubeway2
