#pragma once

#include "backend/model/network/network_status.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

// What NetworkService reads: the connectivity listener, or nothing at all before start-up.
class INetworkListener {
public:
    virtual ~INetworkListener() = default;
    virtual bool IsInternetAvailable() const = 0;
    virtual network::connection::NetworkStatus CurrentNetworkStatus() const = 0;
    virtual bool HasFetchedServerTime() const = 0;
    virtual plat::DateTime ServerTime() const = 0;
    // Completes with the availability that the next finished check finds.
    virtual plat::async::Task<bool> ScheduleInternetConnectionCheck(plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::tubeway2
