#pragma once

#include <string>
#include <string_view>

#include "platform/native/java_value.hpp"
#include "services/ads/advertising_id_callback.hpp"

namespace zarn::ads {

// What the native advertising-id helper calls back: a proxy of its callback interface that
// forwards OnResult to the wrapped callback, on whatever thread the helper calls from.
class AdvertisingIdPluginCallback {
public:
    static constexpr std::string_view Interface = "com.zarn.ads.AdvertisingIdHelper$AdvertisingIdCallback";

    explicit AdvertisingIdPluginCallback(AdvertisingIdCallback callback) : _callback(std::move(callback)) {}

    void OnResult(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg) const {
        if (_callback) _callback(advertisingId, trackingEnabled, errorMsg);
    }

    // The proxy to hand to native code; it keeps the callback.
    static plat::native::JavaObjectRef MakeProxy(AdvertisingIdCallback callback);

private:
    AdvertisingIdCallback _callback;
};

}  // namespace zarn::ads
