#pragma once

#include <cstdint>
#include <string>

namespace zarn::citadel {

// The build's target platform and its text in the service's addresses.
struct DefaultCitadelSettingsPlatform {
    enum class Kind : std::int32_t { Default = 0, Android = 1, IOS = 2, Standalone = 3, Amazon = 4 };

    static constexpr Kind Current = Kind::Android;

    // "android", "ios", "standalone" or "amazon"; any other value "standalone".
    static std::string ToString(Kind kind);
};

}  // namespace zarn::citadel
