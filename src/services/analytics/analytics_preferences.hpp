#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {
class Preferences;
}

namespace zarn::analytics {

// The three values the pipeline keeps per installation, mirrored in the engine's stored
// preferences: the user id and the sample value are made once, the session number counts up.
class AnalyticsPreferences {
public:
    static constexpr std::string_view UserIDKey = "AnalyticsPackage_UserID";
    static constexpr std::string_view SessionNoKey = "AnalyticsPackage_SessionNo";
    static constexpr std::string_view SampleValueKey = "AnalyticsPackage_UserSampleVal";

    // Reads the stored values; a missing user id (a new random GUID) or sample value (uniform in
    // 0 to 99) is made and stored. The preferences must outlive this.
    explicit AnalyticsPreferences(plat::Preferences& preferences);
    // Over the current engine's stored preferences.
    AnalyticsPreferences();

    const std::string& UserID() const { return _userID; }
    std::int32_t SampleValue() const { return _sampleValue; }
    std::int32_t SessionNo() const { return _sessionNo; }
    // Held and stored at once.
    void SessionNo(std::int32_t value);

    // Writes the stored preferences to disk now.
    void Save();

private:
    plat::Preferences& _preferences;
    std::string _userID;
    std::int32_t _sessionNo = 0;
    std::int32_t _sampleValue = 0;
};

}  // namespace zarn::analytics
