#pragma once

#include <string_view>

#include "platform/native/java_value.hpp"
#include "services/ads/advertising_id_callback.hpp"

namespace zarn::ads {

// The maker's native advertising-id helper, reached through the engine's Android player class.
class AdvIdAndroidPlugin {
public:
    static constexpr std::string_view HelperClass = "com.zarn.ads.AdvertisingIdHelper";

    // Takes the application context from the current activity and makes the native helper. A
    // missing class (or activity) throws plat::native::JavaException; the handles taken on the
    // way are released either way.
    AdvIdAndroidPlugin();

    // The helper answers once, on its own thread.
    void RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback);

private:
    plat::native::JavaObjectRef _androidAppContext;
    plat::native::JavaObjectRef _advIdHelperInstance;
};

}  // namespace zarn::ads
