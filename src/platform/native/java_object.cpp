/*
 * Forwards each method call on a proxy, with its name and arguments, to the handler given at
 * construction.
 */
#include "platform/native/java_object.hpp"

namespace plat::native {

JavaProxy::JavaProxy(std::string interface_name, Handler handler)
    : interface_name_(std::move(interface_name)), handler_(std::move(handler)) {
    // Rejecting an empty handler here keeps std::bad_function_call from surfacing later on the
    // thread that makes the call.
    if (!handler_) throw ArgumentNullException("handler");
}

JavaObjectRef JavaProxy::make(std::string interface_name, Handler handler) {
    return std::make_shared<JavaProxy>(std::move(interface_name), std::move(handler));
}

JavaValue JavaProxy::call(std::string_view method, const JavaArgs& args) { return handler_(method, args); }

}  // namespace plat::native
