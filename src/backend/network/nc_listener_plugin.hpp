#pragma once

#include <functional>
#include <mutex>

#include "backend/model/network/network_status.hpp"
#include "core/log/log.hpp"
#include "platform/native/java_value.hpp"

namespace zarn::network::connection {

// The bridge to the device's network connection helper: creates the helper instance and hands
// each status it reports, on the helper's own thread, to OnReceiveNetworkStatus.
class NCListenerPlugin {
public:
    static constexpr const char* HelperClass = "com.zarn.utility.network.NetworkConnectionHelper";
    static constexpr const char* CallbackInterface =
        "com.zarn.utility.network.NetworkConnectionHelper$NetworkStatusCallback";

    // The handler is in place before the helper starts, since a helper may report its first
    // status before CreateInstance returns. A failure of CreateInstance (no such class) passes on.
    NCListenerPlugin(common::Log log, std::function<void(NetworkStatus)> onReceiveNetworkStatus);
    ~NCListenerPlugin();
    NCListenerPlugin(const NCListenerPlugin&) = delete;
    NCListenerPlugin& operator=(const NCListenerPlugin&) = delete;

    // Stops the helper's reports; idempotent.
    void ShutDown();

private:
    common::Log _logger;
    std::mutex _mutex;
    plat::native::JavaObjectRef _helper;
};

}  // namespace zarn::network::connection
