#include "platform/prefs/stored_preferences.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/testing/engine_harness.hpp"
#include "support/temp_folder.hpp"

namespace plat {
namespace {

testing::HarnessOptions On(const std::filesystem::path& folder) {
    testing::HarnessOptions options;
    options.persistent_path = folder;
    return options;
}

TEST(StoredPreferences, AValueSetWithoutASaveSurvivesAPauseOrAQuitAndARestart) {
    struct Case {
        const char* name;
        std::function<void(Application&)> notice;
    };
    const Case cases[] = {
        {"pause", [](Application& app) { app.inject_pause(true); }},
        {"quit", [](Application& app) { app.quit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zarn::testing::TempFolder data;
        {
            testing::EngineHarness harness(On(data.path()));
            Preferences& prefs = stored_preferences(harness.engine());
            EXPECT_EQ(&prefs, &harness.preferences()) << "one per engine";
            EXPECT_EQ(prefs.file(), data / "prefs.json");
            prefs.set_string("language", "pt-br");
            harness.frame();
            EXPECT_FALSE(std::filesystem::exists(data / "prefs.json")) << "nothing is written unasked";
            c.notice(harness.engine().application());
            harness.frame();
        }
        EXPECT_TRUE(std::filesystem::is_directory(data.path())) << "a named folder stays";
        testing::EngineHarness restarted(On(data.path()));
        EXPECT_EQ(restarted.preferences().get_string("language"), "pt-br");
    }
}

TEST(StoredPreferences, ResumingWritesNothingAndAnEngineWithoutAFolderKeepsThemInMemory) {
    zarn::testing::TempFolder data;
    {
        testing::EngineHarness harness(On(data.path()));
        harness.engine().application().inject_pause(true);
        harness.frame();
        std::filesystem::remove(data / "prefs.json");
        harness.preferences().set_int("runs", 2);
        harness.engine().application().inject_pause(false);
        harness.frame();
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.json"));
    }

    Engine engine;
    Preferences& prefs = stored_preferences();
    EXPECT_TRUE(prefs.file().empty());
    prefs.set_int("runs", 3);
    prefs.save();
    EXPECT_EQ(prefs.get_int("runs"), 3);
}

}  // namespace
}  // namespace plat
