/*
 * Checks when the preferences tied to an engine reach the disk, and that loading and saving leaves
 * alone what the game did not set. The harness gets a temporary folder as its persistent path, and
 * prefs.json lives there. A restart is played by destroying one harness and building another on
 * the same folder. Setting a value changes memory only; a pause or a quit, each followed by a
 * frame here, must bring it to the file.
 */
#include "platform/prefs/stored_preferences.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/engine.hpp"
#include "platform/prefs/preferences.hpp"
#include "platform/sys/fs.hpp"
#include "platform/testing/engine_harness.hpp"
#include "support/temp_folder.hpp"

namespace plat {
namespace {

// Two harnesses given the same folder share one prefs.json, which is what makes the second a
// restart of the first.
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
        // Declared outside the inner scope so that the folder outlives the first harness, and
        // inside the loop so that each case starts without a prefs.json.
        zarn::testing::TempFolder data;
        {
            testing::EngineHarness harness(On(data.path()));
            Preferences& prefs = stored_preferences(harness.engine());
            EXPECT_EQ(&prefs, &harness.preferences()) << "one per engine";
            EXPECT_EQ(prefs.file(), data / "prefs.json");
            prefs.set_string("language", "pt-br");
            harness.frame();
            EXPECT_FALSE(std::filesystem::exists(data / "prefs.json")) << "nothing is written unasked";
            // No save is called anywhere in this test, so the notice has to cause the write. The
            // frame after it gives the engine a step to act in.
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
        // Clears away whatever the pause wrote, so that a prefs.json found later can come only
        // from the resume. Removing a file that is not there is no error.
        std::filesystem::remove(data / "prefs.json");
        // Leaves a changed value unsaved, so a resume that did save would have something to write.
        harness.preferences().set_int("runs", 2);
        harness.engine().application().inject_pause(false);
        harness.frame();
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.json"));
    }

    // The harness is gone by now, so this bare Engine is the only one alive when
    // stored_preferences is called without an argument.
    Engine engine;
    Preferences& prefs = stored_preferences();
    EXPECT_TRUE(prefs.file().empty());
    prefs.set_int("runs", 3);
    // With an empty file path the save must neither throw nor lose the value.
    prefs.save();
    EXPECT_EQ(prefs.get_int("runs"), 3);
}

// What the game did not set goes back to prefs.json at quit as it was read, whatever it is.
TEST(StoredPreferencesRoundTrip, ValuesTheGameDidNotSetAreWrittenBackAsRead) {
    struct Case {
        const char* key;
        const char* json;  // as it stands in the file
        // Empty when get_int must give the caller's default although the key exists; as_text does
        // the same for get_string.
        std::optional<std::int32_t> as_int;
        std::optional<std::string> as_text;
    };
    // Many of these would change if they were parsed and printed again: 1E+300 could become
    // 1e+300, [ ] could lose its space and \/ its backslash. The int limits are tried at the edge:
    // -2147483648 reads as an int, -2147483649 does not.
    const Case cases[] = {
        {"beyond the int range", "99999999999", std::nullopt, std::nullopt},
        {"below the int range", "-2147483649", std::nullopt, std::nullopt},
        {"the int range's ends", "-2147483648", INT32_MIN, std::nullopt},
        {"beyond 64 bits", "123456789012345678901234567890", std::nullopt, std::nullopt},
        {"an int", "42", 42, std::nullopt},
        {"minus zero", "-0", std::nullopt, std::nullopt},
        {"a fraction", "0.1", std::nullopt, std::nullopt},
        {"an exponent", "1E+300", std::nullopt, std::nullopt},
        {"true", "true", std::nullopt, std::nullopt},
        {"false", "false", std::nullopt, std::nullopt},
        {"null", "null", std::nullopt, std::nullopt},
        {"a list", R"([1, "two", {"three": [3.0]}, null])", std::nullopt, std::nullopt},
        {"an object", R"({"b": 1, "a": [ ]})", std::nullopt, std::nullopt},
        {"a text with escapes", R"("caf\u00e9 \/ \"q\"")", std::nullopt, "caf\u00e9 / \"q\""},
        {"an empty text", R"("")", std::nullopt, ""},
    };
    zarn::testing::TempFolder data;
    std::string text = "{";
    // Writes one entry per line with a single space after the colon, the same form the search in
    // the saved text relies on. The size test leaves out the comma before the first entry.
    for (const Case& c : cases) text += std::string(text.size() > 1 ? ",\n" : "\n") + "\"" + c.key + "\": " + c.json;
    text += ",\n\"changed\": 99999999999\n}";
    sys::fs::write_all_atomic(data / "prefs.json", std::string_view(text));
    std::string written;
    // The second start reads the file the first one saved, so there "changed" is already 5 when it
    // is set again.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "the first start" : "a second start on what the first wrote");
        {
            testing::EngineHarness harness(On(data.path()));
            Preferences& prefs = harness.preferences();
            for (const Case& c : cases) {
                EXPECT_TRUE(prefs.has_key(c.key)) << c.key;
                // No case holds -7 or "none", so getting one of them back means the default was
                // used.
                EXPECT_EQ(prefs.get_int(c.key, -7), c.as_int.value_or(-7)) << c.key;
                EXPECT_EQ(prefs.get_string(c.key, "none"), c.as_text.value_or("none")) << c.key;
            }
            prefs.set_int("changed", 5);
            harness.engine().application().quit();
            harness.frame();
        }
        const std::string saved = sys::fs::read_all_text(data / "prefs.json");
        // Compares the characters of the file and not parsed values, so a number that is equal but
        // spelled differently fails.
        for (const Case& c : cases)
            EXPECT_NE(saved.find("\"" + std::string(c.key) + "\": " + c.json), std::string::npos) << c.key << "\n"
                                                                                                  << saved;
        EXPECT_NE(saved.find("\"changed\": 5"), std::string::npos) << "what the game set is written as set";
        // Only the second start has an earlier output to compare with; on the first, written is
        // still empty.
        if (start == 1) {
            EXPECT_EQ(saved, written) << "a second round trip changes nothing";
        }
        written = saved;
    }
}

}  // namespace
}  // namespace plat
