// The analytics settings as the settings files merge them, and the values kept per installation.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "core/settings/settings.hpp"
#include "platform/package/package_files.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/sys/fs.hpp"
#include "platform/testing/engine_harness.hpp"
#include "services/analytics/analytics_constants.hpp"
#include "services/analytics/analytics_package_settings.hpp"
#include "services/analytics/analytics_preferences.hpp"
#include "services/analytics/analytics_project_settings.hpp"
#include "support/temp_folder.hpp"

namespace zarn::analytics {
namespace {

// The settings as the game reads them, from a shipped and a stored file (empty: none).
template <class T>
T Fetched(const std::string& shipped, const std::string& stored) {
    // The package folder stands for what ships with the game, the data folder for what is stored
    // on the device. Both must exist until the settings have been fetched.
    zarn::testing::TempFolder data;
    zarn::testing::TempFolder package;
    const std::string file = std::string(T::SettingsId) + ".json";
    plat::sys::fs::create_directories(package / "settings");
    plat::sys::fs::create_directories(data / "settings");
    // An empty string writes no file at all, so the case "no file" is tested, not the case of a
    // file without content.
    if (!shipped.empty()) plat::sys::fs::write_all_atomic(package / "settings" / file, shipped);
    if (!stored.empty()) plat::sys::fs::write_all_atomic(data / "settings" / file, stored);
    common::Settings::Configure(data.path(), plat::PackageFiles(package.path()));
    // Copies the settings out before Reset, so the returned value does not depend on the
    // configured folders, and the next call starts from a clean configuration.
    T settings = *common::Settings::Fetch<T>(true);
    common::Settings::Reset();
    return settings;
}

TEST(AnalyticsConstants, TheChannelLogsErrorsWarningsAndInfosAndTheFoldersAreNamed) {
    EXPECT_EQ(AnalyticsConstants::Logger().Channel().Name(), "analytics");
    EXPECT_EQ(AnalyticsConstants::Logger().Channel().Level(),
              common::LogLevel::Error | common::LogLevel::Warning | common::LogLevel::Info);
    // Fixes the numeric value as well: the three flags together fill the lowest three bits, 1 + 2
    // + 4 = 7.
    EXPECT_EQ(static_cast<int>(AnalyticsConstants::Logger().Channel().Level()), 7);
    EXPECT_EQ(AnalyticsConstants::EncryptionPath, "enc");
    EXPECT_EQ(AnalyticsConstants::NonEncryptionPath, "raw");
}

// Numbers and flags merge by different rules. A number missing from a file, or not above 0, leaves
// the earlier value alone, while a flag missing from a file counts as false.
TEST(AnalyticsSettings, PackageFilesChangeNumbersAbove0AndBothFlagsButNeverTheFolder) {
    struct Case {
        const char* name;
        std::string shipped;
        std::string stored;
        std::function<void(const AnalyticsPackageSettings&)> check;
    };
    const Case cases[] = {
        {"no files: the defaults", "", "",
         [](const AnalyticsPackageSettings& s) {
             EXPECT_EQ(s.WebRequestTimeoutSeconds, 60.0f);
             EXPECT_EQ(s.AutoFlushDelayInSeconds, 60);
             EXPECT_FALSE(s.UseCompressionForFlush);
             EXPECT_EQ(s.ChunkSizeThresholdKB, 512);
             EXPECT_EQ(s.StorageLimitKB, 10240);
             EXPECT_EQ(s.PersistantPath, "zarn_analytics");
             EXPECT_EQ(s.SessionTimeoutSeconds, 1800);
             EXPECT_EQ(s.EngagementTrackingIntervalInSeconds, 300);
             EXPECT_FALSE(s.UseEncryptionForStorage);
         }},
        {"a threshold of 0 or below keeps 512", R"({"ChunkSizeThresholdKB": -4})", R"({"ChunkSizeThresholdKB": 0})",
         [](const AnalyticsPackageSettings& s) { EXPECT_EQ(s.ChunkSizeThresholdKB, 512); }},
        {"numbers above 0 count, the stored file last",
         R"({"ChunkSizeThresholdKB": 64, "StorageLimitKB": 100, "WebRequestTimeoutSeconds": 2.5})",
         R"({"ChunkSizeThresholdKB": 32, "SessionTimeoutSeconds": 60, "EngagementTrackingIntervalInSeconds": 9,
            "AutoFlushDelayInSeconds": 5})",
         [](const AnalyticsPackageSettings& s) {
             // Both files set this one: the shipped 64 is applied first and the stored 32 replaces
             // it. The storage limit on the next line is only in the shipped file, so its 100
             // survives the stored one.
             EXPECT_EQ(s.ChunkSizeThresholdKB, 32);
             EXPECT_EQ(s.StorageLimitKB, 100);
             EXPECT_EQ(s.WebRequestTimeoutSeconds, 2.5f);
             EXPECT_EQ(s.SessionTimeoutSeconds, 60);
             EXPECT_EQ(s.EngagementTrackingIntervalInSeconds, 9);
             EXPECT_EQ(s.AutoFlushDelayInSeconds, 5);
         }},
        {"a stored file without the compression flag turns it off",
         R"({"UseCompressionForFlush": true, "UseEncryptionForStorage": true})", R"({"UseEncryptionForStorage": true})",
         [](const AnalyticsPackageSettings& s) {
             // The shipped file turned compression on. The stored file does not mention it, and
             // that alone turns it off again; the encryption flag stays on because the stored file
             // repeats it.
             EXPECT_FALSE(s.UseCompressionForFlush);
             EXPECT_TRUE(s.UseEncryptionForStorage);
         }},
        {"a stored folder changes nothing", R"({"PersistantPath": "elsewhere"})", R"({"PersistantPath": "../up"})",
         [](const AnalyticsPackageSettings& s) { EXPECT_EQ(s.PersistantPath, "zarn_analytics"); }},
    };
    for (const Case& c : cases) {
        // The checks run inside the lambdas, whose failure messages would not say which case they
        // belong to.
        SCOPED_TRACE(c.name);
        c.check(Fetched<AnalyticsPackageSettings>(c.shipped, c.stored));
    }
}

TEST(AnalyticsSettings, ProjectFilesReplaceTheAddressAndTheWholeSamplingMap) {
    const AnalyticsProjectSettings defaults = Fetched<AnalyticsProjectSettings>("", "");
    // Asserted because the next two lines dereference the optional.
    ASSERT_TRUE(defaults.BaseURL.has_value());
    EXPECT_TRUE(defaults.BaseURL->starts_with("https://"));
    EXPECT_FALSE(defaults.BaseURL->ends_with("/"));
    EXPECT_EQ(defaults.SampledEvents, (std::map<std::string, std::int32_t>{}));

    // The stored file has only the map. The address from the shipped file is kept, but "a" and "b"
    // are gone, since maps are not merged key by key.
    const AnalyticsProjectSettings merged = Fetched<AnalyticsProjectSettings>(
        R"({"BaseURL": "https://shipped.example", "SampledEvents": {"a": 10, "b": 20}})",
        R"({"SampledEvents": {"c": 30}})");
    EXPECT_EQ(merged.BaseURL, "https://shipped.example") << "a file without the address keeps the earlier one";
    EXPECT_EQ(merged.SampledEvents, (std::map<std::string, std::int32_t>{{"c", 30}})) << "the map is replaced whole";
}

TEST(AnalyticsPreferences, AFirstStartMakesAndStoresTheValuesAndALaterOneReadsThemBack) {
    zarn::testing::TempFolder folder;
    const auto file = folder / "prefs.json";
    std::string userID;
    // Starts outside the valid range of 0 to 99, so a value that was never drawn cannot pass for
    // one.
    std::int32_t sample = -1;
    {
        // The inner scope ends this store before the file is opened again below, so the later
        // values must come from the file and not from memory.
        plat::Preferences stored(file);
        AnalyticsPreferences first(stored);
        userID = first.UserID();
        sample = first.SampleValue();
        EXPECT_TRUE(std::regex_match(userID, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"))) << userID;
        EXPECT_GE(sample, 0);
        EXPECT_LE(sample, 99);
        EXPECT_EQ(first.SessionNo(), 0);
        EXPECT_EQ(stored.get_string(AnalyticsPreferences::UserIDKey), userID);
        // The fallback of -1 can never equal a drawn sample, so a missing key fails the
        // comparison.
        EXPECT_EQ(stored.get_int(AnalyticsPreferences::SampleValueKey, -1), sample);
        // Reading the session number gives 0 without storing it, unlike the user id and the sample
        // value, which are stored as soon as they are made.
        EXPECT_FALSE(stored.has_key(AnalyticsPreferences::SessionNoKey));

        first.SessionNo(1);
        EXPECT_EQ(stored.get_int(AnalyticsPreferences::SessionNoKey), 1) << "stored at once";
        // A second object on the same store, created before any Save, must find the stored values
        // and not draw new ones.
        const AnalyticsPreferences again(stored);
        EXPECT_EQ(again.UserID(), userID);
        EXPECT_EQ(again.SampleValue(), sample);
        first.Save();
    }
    plat::Preferences restarted(file);
    const AnalyticsPreferences later(restarted);
    EXPECT_EQ(later.UserID(), userID);
    EXPECT_EQ(later.SampleValue(), sample);
    EXPECT_EQ(later.SessionNo(), 1);
}

TEST(AnalyticsPreferences, TheEnginesStoredPreferencesKeepThemThroughAPauseWithoutASave) {
    zarn::testing::TempFolder data;
    plat::testing::HarnessOptions options;
    // Both harnesses use this one folder, which is what makes the second a restart of the same
    // installation.
    options.persistent_path = data.path();
    std::string userID;
    {
        plat::testing::EngineHarness harness(options);
        // Without an argument the object uses the preferences of the running engine, so the
        // harness has to be created first.
        AnalyticsPreferences first;
        userID = first.UserID();
        first.SessionNo(3);
        // The pause takes the place of a Save call, which this test leaves out on purpose; the
        // frame after it lets the engine handle the pause before it is destroyed.
        harness.engine().application().inject_pause(true);
        harness.frame();
    }
    plat::testing::EngineHarness restarted(options);
    const AnalyticsPreferences later;
    EXPECT_EQ(later.UserID(), userID);
    EXPECT_EQ(later.SessionNo(), 3);
}

TEST(AnalyticsPreferences, SampleValuesSpreadOverTheWholeRange) {
    std::set<std::int32_t> seen;
    // With an even spread, one given value stays undrawn with a chance of 0.99^2000, about 2 in a
    // billion. For all 100 values together that is roughly 2 in 10 million, so a random failure is
    // very unlikely.
    for (int install = 0; install < 2000; ++install) {
        // A new store in each round has no sample yet, so one has to be drawn. Sharing a store
        // would return the first value 2000 times.
        plat::Preferences memory{std::filesystem::path()};
        const std::int32_t value = AnalyticsPreferences(memory).SampleValue();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 99);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 100u) << "2000 installations should draw every value of 0 to 99";
}

}  // namespace
}  // namespace zarn::analytics
