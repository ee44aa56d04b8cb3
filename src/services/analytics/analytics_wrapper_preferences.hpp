#pragma once

#include <cstdint>
#include <string_view>

namespace plat {
class Preferences;
}

namespace zarn::analytics {

// The wrapper's own sample value (0 to 99), drawn once per installation and kept in the
// engine's stored preferences apart from the analytics manager's.
class AnalyticsWrapperPreferences {
public:
    static constexpr std::string_view SampleValueKey = "AnalyticsWrapperPackage_UserSampleVal";

    // Reads the stored value, or draws and stores one; saves the preferences either way. The
    // preferences must outlive this.
    explicit AnalyticsWrapperPreferences(plat::Preferences& preferences);

    std::int32_t SampleValue() const { return _sampleValue; }
    // Held, stored and saved at once.
    void SampleValue(std::int32_t value);

private:
    plat::Preferences& _preferences;
    std::int32_t _sampleValue = 0;
};

}  // namespace zarn::analytics
