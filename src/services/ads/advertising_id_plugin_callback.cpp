/*
 * Adapts a C++ callback to the helper's Java interface: a call arrives as a method name and a list
 * of variant arguments, is checked and unpacked, and goes on to OnResult.
 */
#include "services/ads/advertising_id_plugin_callback.hpp"

#include <memory>
#include <variant>

#include "platform/native/java_object.hpp"

namespace zarn::ads {

namespace {
using plat::native::JavaException;
using plat::native::JavaValue;

// A missing argument and one of the wrong type end in the same exception. The reference points
// into args and is valid only as long as they are.
template <class T>
const T& Argument(const plat::native::JavaArgs& args, std::size_t index) {
    const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
    if (!value) throw JavaException("java.lang.IllegalArgumentException: OnResult(String, boolean, String)");
    return *value;
}
}  // namespace

plat::native::JavaObjectRef AdvertisingIdPluginCallback::MakeProxy(AdvertisingIdCallback callback) {
    // The handler below captures this shared pointer, so the callback lives as long as the handler
    // does.
    auto proxy = std::make_shared<const AdvertisingIdPluginCallback>(std::move(callback));
    return plat::native::JavaProxy::make(
        std::string(Interface), [proxy](std::string_view method, const plat::native::JavaArgs& args) -> JavaValue {
            if (method != "OnResult")
                throw JavaException("java.lang.NoSuchMethodError: " + std::string(Interface) + "." +
                                    std::string(method));
            proxy->OnResult(Argument<std::string>(args, 0), Argument<bool>(args, 1), Argument<std::string>(args, 2));
            return {};
        });
}

}  // namespace zarn::ads
