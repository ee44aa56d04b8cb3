#pragma once

#include <functional>
#include <string>

namespace zarn::ads {

// (advertisingId, trackingEnabled, errorMsg)
using AdvertisingIdCallback =
    std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& errorMsg)>;

}  // namespace zarn::ads
