// The remembered language in the engine's stored preferences, and the localization settings
// record with its merges.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "core/log/logs.hpp"
#include "core/settings/settings.hpp"
#include "localization/localization_fakes.hpp"
#include "localization/model/localization.hpp"
#include "localization/preferences/localization_preferences.hpp"
#include "localization/settings/localization_runtime_settings.hpp"
#include "localization/system/default_localization_system.hpp"
#include "platform/package/package_files.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/text/cultures.hpp"
#include "support/fresh_localization.hpp"
#include "support/temp_folder.hpp"

namespace zarn::localization {
namespace {

// Returns a reference to the record that the lookup hands out, not a copy. The tests take its
// address, and comparing such addresses requires that the same name leads to the same record each
// time.
const plat::Culture& C(const char* name) { return plat::text::find_culture(name); }
constexpr const char* Key = LocalizationPreferences::LanguageKey;

TEST(LocalizationPreferences, StoresTheLowerCaseNameOnTheMainThreadAndOnlyWhenItChanges) {
    plat::testing::EngineHarness harness;
    plat::Preferences& stored = harness.preferences();
    LocalizationPreferences preferences(common::Logs::Localization());
    ASSERT_NE(preferences.GetCulture(), nullptr);
    EXPECT_EQ(preferences.GetCulture()->name, "") << "nothing stored: the neutral culture, which no catalog lists";

    // Setting a culture schedules a write, and the frame carries it out. Until then the store has
    // no key, so code that reads the store directly must let a frame pass first.
    preferences.SetCulture(&C("pt-BR"));
    EXPECT_FALSE(stored.has_key(Key)) << "written by the main thread's next pump";
    harness.frame();
    EXPECT_EQ(stored.get_string(Key), "pt-br");
    // The stored text is lower case, but reading it back finds the listed record for "pt-BR",
    // compared here by address.
    EXPECT_EQ(preferences.GetCulture(), &C("pt-BR"));
    preferences.SetCulture(&C("pt-BR"));
    // Asks the dispatcher and not the store, since a needless second write would leave the same
    // text behind and go unnoticed.
    EXPECT_EQ(harness.engine().dispatcher().pending(), 0u) << "the same language schedules no write";

    // No frame runs between these two calls, so both changes are still waiting when the frame
    // comes. The result must be the last one set, "ar".
    preferences.SetCulture(&C("ru"));
    preferences.SetCulture(&C("ar"));
    harness.frame();
    EXPECT_EQ(stored.get_string(Key), "ar") << "two quick changes leave the later one";

    preferences.SetCulture(nullptr);
    harness.frame();
    EXPECT_FALSE(stored.has_key(Key)) << "no culture deletes the key";
}

TEST(LocalizationPreferences, ARestartedEngineLoadsTheStoredLanguageAfterAPauseOrAQuit) {
    struct Case {
        const char* name;
        std::function<void(plat::Application&)> notice;
    };
    const Case cases[] = {
        {"pause", [](plat::Application& app) { app.inject_pause(true); }},
        {"quit", [](plat::Application& app) { app.quit(); }},
    };
    // Each case runs the engine twice over one folder: the first run stores "ru" and receives the
    // notice, the second must find it. Nothing but the files in that folder links the two runs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zarn::testing::TempFolder data;
        plat::testing::HarnessOptions options;
        options.persistent_path = data.path();
        {
            // Lives in a block of its own so that the first engine is gone before the second one
            // is made.
            plat::testing::EngineHarness harness(options);
            // The temporary object is destroyed at the end of this statement, before the frame
            // that does the write. The scheduled write therefore must not rely on the object that
            // asked for it.
            LocalizationPreferences(common::Logs::Localization()).SetCulture(&C("ru"));
            harness.frame();
            c.notice(harness.engine().application());
            harness.frame();
        }
        // Declared before the second harness and so destroyed after it.
        zarn::testing::FreshLocalization fresh;
        plat::testing::EngineHarness restarted(options);
        Localization::Initialize(std::make_shared<DefaultLocalizationSystem>(
            common::Logs::Localization(),
            std::make_unique<testing::FakeLoader>(std::initializer_list<const char*>{"en", "ru"}),
            DefaultLocalizationSystem::FontLoaders{},
            std::make_unique<LocalizationPreferences>(common::Logs::Localization()), u';'));
        // No culture is passed, so the language must come from the stored preferences. The loader
        // lists both "en" and "ru", which makes "ru" a real choice.
        auto load = Localization::LoadAsync();
        ASSERT_TRUE(restarted.complete(load));
        ASSERT_TRUE(Localization::CurrentCulture());
        EXPECT_EQ(Localization::CurrentCulture()->name, "ru");
    }
}

// Reads a settings record from JSON and returns it by value. If the reading gives nothing, the
// test is marked as failed and a default record is returned, so the caller can go on without a
// null pointer.
LocalizationRuntimeSettings Read(const std::string& json) {
    std::string error;
    auto read = common::SettingsClassOf<LocalizationRuntimeSettings>().Deserialize(json, error);
    EXPECT_TRUE(read) << error;
    return read ? *std::static_pointer_cast<LocalizationRuntimeSettings>(read) : LocalizationRuntimeSettings{};
}

TEST(LocalizationRuntimeSettings, AnOverrideChangesOnlyWhatItSets) {
    LocalizationRuntimeSettings base;
    base.FontFallbacksByLanguage = {{"ar", "fonts/ar"}};
    base.GlobalFontFallbacksByLanguage = {{"ar", "fonts/ar_global"}};

    // Each part merges into its own copy of the base, so the base stays unchanged as the yardstick
    // for the fields that an override leaves out.
    LocalizationRuntimeSettings delimiter = base;
    delimiter.MergeSettings(Read(R"({"PluralDelimiter": "|"})"));
    EXPECT_EQ(delimiter.PluralDelimiter, u'|');
    EXPECT_EQ(delimiter.PersistantPath, "localization");
    EXPECT_EQ(delimiter.FontFallbacksByLanguage, base.FontFallbacksByLanguage);
    EXPECT_EQ(delimiter.GlobalFontFallbacksByLanguage, base.GlobalFontFallbacksByLanguage);

    LocalizationRuntimeSettings maps = base;
    // Maps merge key by key. The first override adds "fa" beside "ar", the second replaces the
    // path of "ar" and leaves "fa" alone, which gives "fonts/ar_new" and "fonts/fa". A merge that
    // swapped whole maps would lose one of them.
    maps.MergeSettings(Read(R"({"FontFallbacksByLanguage": {"fa": "fonts/fa"}, "PersistantPath": "  "})"));
    maps.MergeSettings(Read(R"({"FontFallbacksByLanguage": {"ar": "fonts/ar_new"}})"));
    EXPECT_EQ(maps.PluralDelimiter, u';') << "an absent delimiter reads as the zero character, which is not taken";
    EXPECT_EQ(maps.PersistantPath, "localization") << "white space is not taken";
    EXPECT_EQ(maps.FontFallbacksByLanguage,
              (std::map<std::string, std::string>{{"ar", "fonts/ar_new"}, {"fa", "fonts/fa"}}));
    EXPECT_EQ(maps.GlobalFontFallbacksByLanguage, base.GlobalFontFallbacksByLanguage);

    // Two characters make the reading throw. The error text is passed because the call needs it
    // and is not looked at.
    std::string error;
    EXPECT_THROW(
        common::SettingsClassOf<LocalizationRuntimeSettings>().Deserialize(R"({"PluralDelimiter": ";;"})", error),
        std::exception)
        << "a delimiter is one character";
}

TEST(LocalizationRuntimeSettings, TheShippedRecordIsOverriddenByACopyInThePersistentFolder) {
    zarn::testing::TempFolder data;
    const plat::PackageFiles shipped(ZARN_SOURCE_DIR "/content/package");
    common::Settings::Configure(data.path(), shipped);
    // This record is kept until the end, where its global font map serves as the expected value
    // for the overridden one.
    const auto defaults = common::Settings::Fetch<LocalizationRuntimeSettings>(true);
    EXPECT_EQ(defaults->PluralDelimiter, u';');
    EXPECT_EQ(defaults->FontFallbacksByLanguage.count("ar"), 1u);
    EXPECT_EQ(defaults->GlobalFontFallbacksByLanguage.count("ar"), 1u);
    // Both counts are zero or more, so a sum of 0 means that neither language is listed.
    EXPECT_EQ(defaults->FontFallbacksByLanguage.count("en") + defaults->FontFallbacksByLanguage.count("ru"), 0u);

    std::filesystem::create_directories(data / "settings");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the next fetch reads it.
    std::ofstream(data / "settings" / "zarn.localization.json")
        << R"({"PluralDelimiter": "|", "FontFallbacksByLanguage": {"ar": "fonts/mine"}})";
    // The same call as before, now with a file in the persistent folder. The delimiter and the
    // "ar" font come from that file, and the global fonts, which it does not mention, stay as
    // shipped.
    const auto overridden = common::Settings::Fetch<LocalizationRuntimeSettings>(true);
    EXPECT_EQ(overridden->PluralDelimiter, u'|');
    EXPECT_EQ(overridden->FontFallbacksByLanguage.at("ar"), "fonts/mine");
    EXPECT_EQ(overridden->GlobalFontFallbacksByLanguage, defaults->GlobalFontFallbacksByLanguage);
    // The settings are shared by the whole process and were pointed at this test's folder, so they
    // are put back before the folder object goes out of scope.
    common::Settings::Reset();
}

}  // namespace
}  // namespace zarn::localization
