/*
 * Loads the per-installation values once at construction, making and storing the user id and
 * sample value when their keys are absent. Getters then answer from memory, and writes go to both
 * the member and the preferences.
 */
#include "services/analytics/analytics_preferences.hpp"

#include <random>

#include "platform/base/guid.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/prefs/stored_preferences.hpp"

namespace zarn::analytics {

namespace {

// Both bounds are inclusive, so there are 100 possible values.
std::int32_t DrawSampleValue() {
    std::random_device device;
    return std::uniform_int_distribution<std::int32_t>(0, 99)(device);
}

}  // namespace

AnalyticsPreferences::AnalyticsPreferences() : AnalyticsPreferences(plat::stored_preferences()) {}

AnalyticsPreferences::AnalyticsPreferences(plat::Preferences& preferences) : _preferences(preferences) {
    if (_preferences.has_key(UserIDKey)) {
        _userID = _preferences.get_string(UserIDKey);
    } else {
        _userID = plat::Guid::random().to_string();
        _preferences.set_string(UserIDKey, _userID);
    }
    // An absent number reads as 0 and is not written back; the key first appears when the setter
    // runs.
    _sessionNo = _preferences.get_int(SessionNoKey, 0);
    if (_preferences.has_key(SampleValueKey)) {
        _sampleValue = _preferences.get_int(SampleValueKey);
    } else {
        _sampleValue = DrawSampleValue();
        _preferences.set_int(SampleValueKey, _sampleValue);
    }
}

// Does not save by itself; call Save when the number must be on disk at once.
void AnalyticsPreferences::SessionNo(std::int32_t value) {
    _sessionNo = value;
    _preferences.set_int(SessionNoKey, value);
}

void AnalyticsPreferences::Save() { _preferences.save(); }

}  // namespace zarn::analytics
