/*
 * Reaches the native helper in two steps: construction goes from the player class through the
 * current activity to the application context and then makes the helper, and each request hands
 * that helper the context and a proxy around the callback.
 */
#include "services/ads/adv_id_android_plugin.hpp"

#include <string>

#include "platform/native/engine_player.hpp"
#include "platform/native/java_class.hpp"
#include "platform/native/java_object.hpp"
#include "services/ads/advertising_id_plugin_callback.hpp"

namespace zarn::ads {

using plat::native::EnginePlayerClass;
using plat::native::JavaClass;
using plat::native::JavaException;
using plat::native::JavaObjectRef;

AdvIdAndroidPlugin::AdvIdAndroidPlugin() {
    {
        // The class and activity handles go at the end of this block, also when it throws.
        const JavaClass player{std::string(EnginePlayerClass::kClassName)};
        const JavaObjectRef activity = plat::native::as_object(player.get_static(EnginePlayerClass::kCurrentActivity));
        // Has to come before the call through activity on the next line, which needs a non-null
        // reference.
        if (!activity) throw JavaException("java.lang.NullPointerException: no current activity");
        // The application context outlives any single activity, so keeping it does not tie this
        // object to the current one.
        _androidAppContext = plat::native::as_object(activity->call("getApplicationContext"));
        if (!_androidAppContext) throw JavaException("java.lang.NullPointerException: no application context");
    }
    _advIdHelperInstance = JavaClass(std::string(HelperClass)).new_object();
}

void AdvIdAndroidPlugin::RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback) {
    // The proxy takes over the callback, so the caller's function object need not outlive this
    // call.
    _advIdHelperInstance->call("RequestAdvertisingIdentifierAsync",
                               {_androidAppContext, AdvertisingIdPluginCallback::MakeProxy(std::move(callback))});
}

}  // namespace zarn::ads
