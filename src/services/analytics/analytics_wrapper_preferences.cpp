/*
 * Keeps the wrapper's sample value in memory and in the stored preferences under its own key. Both
 * the constructor and the setter finish by saving.
 */
#include "services/analytics/analytics_wrapper_preferences.hpp"

#include <random>

#include "platform/prefs/preferences.hpp"

namespace zarn::analytics {

AnalyticsWrapperPreferences::AnalyticsWrapperPreferences(plat::Preferences& preferences) : _preferences(preferences) {
    // The key's presence decides, not the value, so a stored 0 is kept and not drawn again.
    if (_preferences.has_key(SampleValueKey)) {
        _sampleValue = _preferences.get_int(SampleValueKey);
    } else {
        std::random_device device;
        _sampleValue = std::uniform_int_distribution<std::int32_t>(0, 99)(device);
        _preferences.set_int(SampleValueKey, _sampleValue);
    }
    _preferences.save();
}

void AnalyticsWrapperPreferences::SampleValue(std::int32_t value) {
    _sampleValue = value;
    _preferences.set_int(SampleValueKey, value);
    _preferences.save();
}

}  // namespace zarn::analytics
