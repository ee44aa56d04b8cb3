/*
 * Checks the connection listener's settings in three steps: the built-in defaults, how a source
 * merges into them, and whether the shipped file agrees with them. Read turns JSON into a settings
 * object, and MergeSettings then lays it over a default one. Since a missing key reads as zero,
 * false or empty, the merge cannot tell it from a key set to that value, and most cases here pin
 * down what follows from that.
 */
#include "backend/network/nc_listener_settings.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/settings/settings_class.hpp"

namespace zarn::network::connection {
namespace {

// What a settings file reads as: every key it lacks is zero, false or empty.
NCListenerSettings Read(const std::string& json) {
    std::string syntaxError;
    auto read = common::SettingsClassOf<NCListenerSettings>().Deserialize(json, syntaxError);
    EXPECT_TRUE(read) << syntaxError;
    // The cast holds because the object was made by the settings class of this same type. The
    // result is a copy, so the shared object may go.
    return *std::static_pointer_cast<NCListenerSettings>(read);
}

TEST(NCListenerSettings, DefaultsPingAClosedPortOfThisMachine) {
    const NCListenerSettings defaults;
    // The listener tests route their fake replies to this same address, so a change here has to be
    // made there too.
    EXPECT_EQ(defaults.PingHost, "https://127.0.0.1:9/ping");
    EXPECT_EQ(defaults.PingTimeoutInSeconds, 2.0f);
    EXPECT_EQ(defaults.CheckIntervalInSeconds_NoConnection, 3.0f);
    EXPECT_EQ(defaults.MaxCheckIntervalInSeconds_WithConnection, 30.0f);
    EXPECT_TRUE(defaults.UserRequestedCheckResetsSystem);
    EXPECT_EQ(defaults.Offline_SecondInternetCheckDelaySeconds, 0.1f);
}

TEST(NCListenerSettings, MergeTakesWhatASourceSets) {
    struct Case {
        const char* name;
        std::string json;
        void (*check)(const NCListenerSettings&);
    };
    // Two kinds of fields show up here. For the host and the limits, blank or 0 means not set and
    // the default stays. The reset switch and the second-chance pause have no such marker, so
    // false and 0 overwrite the defaults.
    const Case cases[] = {
        {"a blank host keeps the default", R"({"PingHost": "  \t"})",
         [](const NCListenerSettings& s) { EXPECT_EQ(s.PingHost, "https://127.0.0.1:9/ping"); }},
        {"a host without a scheme is an HTTPS one", R"({"PingHost": "127.0.0.1:9/ping"})",
         [](const NCListenerSettings& s) { EXPECT_EQ(s.PingHost, "https://127.0.0.1:9/ping"); }},
        {"a host with a scheme stays as it is", R"({"PingHost": "http://127.0.0.1:8080/alive"})",
         [](const NCListenerSettings& s) { EXPECT_EQ(s.PingHost, "http://127.0.0.1:8080/alive"); }},
        {"limits of 0 keep the defaults", R"({"PingTimeoutInSeconds": 0, "PingPort": 0})",
         [](const NCListenerSettings& s) {
             EXPECT_EQ(s.PingTimeoutInSeconds, 2.0f);
             EXPECT_EQ(s.PingPort, 443);
             // This key is not in the JSON at all; it reads as 0 and is treated just like the
             // limits written as 0.
             EXPECT_EQ(s.CheckInternetTaskDelayInSeconds, 0.5f);
         }},
        {"limits above 0 are taken",
         R"({"PingTimeoutInSeconds": 0.25, "MaxCheckIntervalInSeconds_WithConnection": 60})",
         [](const NCListenerSettings& s) {
             EXPECT_EQ(s.PingTimeoutInSeconds, 0.25f);
             EXPECT_EQ(s.MaxCheckIntervalInSeconds_WithConnection, 60.0f);
         }},
        {"the reset switch and the second-chance pause are always taken",
         R"({"UserRequestedCheckResetsSystem": false, "Offline_SecondInternetCheckDelaySeconds": 0})",
         [](const NCListenerSettings& s) {
             EXPECT_FALSE(s.UserRequestedCheckResetsSystem);
             EXPECT_EQ(s.Offline_SecondInternetCheckDelaySeconds, 0.0f);
         }},
        {"so a source without them turns both off", R"({})",
         [](const NCListenerSettings& s) {
             // The default is true, but the absent key reads as false and is taken; in the same
             // way the pause drops from 0.1 to 0. A source that means to keep them must write them
             // out.
             EXPECT_FALSE(s.UserRequestedCheckResetsSystem);
             EXPECT_EQ(s.Offline_SecondInternetCheckDelaySeconds, 0.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from fresh defaults keeps one case's merge out of the next.
        NCListenerSettings merged;
        merged.MergeSettings(Read(c.json));
        c.check(merged);
    }
}

TEST(NCListenerSettings, TheShippedFileHoldsEveryKeyAndTheDefaults) {
    std::ifstream file(std::string(ZARN_SOURCE_DIR) +
                       "/content/package/settings/zarn.network.connection.listener.json");
    const std::string json((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A file that cannot be opened also reads as empty text, so the test stops here with one clear
    // failure.
    ASSERT_FALSE(json.empty());
    // The shipped file must name each field, because a missing switch would silently turn off in
    // the merge. The quotes around the name stop a longer key that contains it from matching.
    for (const auto& field : common::SettingsFields<NCListenerSettings>::Of().Fields())
        EXPECT_NE(json.find("\"" + std::string(field.name) + "\""), std::string::npos) << field.name;
    NCListenerSettings merged;
    merged.MergeSettings(Read(json));
    const NCListenerSettings defaults;
    EXPECT_EQ(merged.PingHost, defaults.PingHost);
    EXPECT_EQ(merged.UserRequestedCheckResetsSystem, defaults.UserRequestedCheckResetsSystem);
    EXPECT_EQ(merged.Offline_SecondInternetCheckDelaySeconds, defaults.Offline_SecondInternetCheckDelaySeconds);
}

}  // namespace
}  // namespace zarn::network::connection
