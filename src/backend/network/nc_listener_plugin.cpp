/*
 * Wraps the status handler in a Java proxy, passes it to the helper's static CreateInstance and
 * keeps the returned object until ShutDown, which the destructor also runs.
 */
#include "backend/network/nc_listener_plugin.hpp"

#include <exception>
#include <string>
#include <utility>

#include "platform/native/java_class.hpp"
#include "platform/native/java_object.hpp"

namespace zarn::network::connection {

NCListenerPlugin::NCListenerPlugin(common::Log log, std::function<void(NetworkStatus)> onReceiveNetworkStatus)
    : _logger(std::move(log)) {
    auto callback = plat::native::JavaProxy::make(
        CallbackInterface,
        [handler = std::move(onReceiveNetworkStatus)](std::string_view method,
                                                      const plat::native::JavaArgs& args) -> plat::native::JavaValue {
            if (method != "OnReceivedNetworkStatus" || args.size() != 1)
                throw plat::native::JavaException("java.lang.NoSuchMethodError: " + std::string(method));
            // Calling an empty std::function would throw, so without a handler the status is
            // dropped.
            if (handler) handler(static_cast<NetworkStatus>(plat::native::as_int(args[0])));
            return {};
        });
    _helper = plat::native::as_object(plat::native::JavaClass(HelperClass).call_static("CreateInstance", {callback}));
}

NCListenerPlugin::~NCListenerPlugin() {
    try {
        // A destructor is noexcept by default, so an exception leaving it would end the process;
        // it is logged instead.
        ShutDown();
    } catch (...) {
        _logger.Exception(std::current_exception());
    }
}

void NCListenerPlugin::ShutDown() {
    plat::native::JavaObjectRef helper;
    {
        std::lock_guard lock(_mutex);
        // Moving the reference out under the lock lets just one caller get the helper. The Java
        // call then runs with the mutex free, so it does not block another ShutDown.
        helper = std::move(_helper);
    }
    if (helper) helper->call("ShutDown");
}

}  // namespace zarn::network::connection
