#pragma once

#include <memory>

#include "services/ads/advertising_id_callback.hpp"

namespace zarn::ads {

class AdvIdAndroidPlugin;

// The advertising-id request of the device. Every construction replaces the one native plugin
// shared by all helpers (of the running engine) with a new one; a plugin that cannot be made
// throws and leaves the shared one as it was.
class AdvertisingIdHelper {
public:
    AdvertisingIdHelper();

    // The answer arrives once, on the native helper's thread; nothing moves it. Always true.
    bool RequestAdvertisingIdentifierAsync(AdvertisingIdCallback callback);
};

}  // namespace zarn::ads
