#include "platform/prefs/preferences.hpp"

#include <gtest/gtest.h>

#include "platform/base/console.hpp"
#include "platform/sys/fs.hpp"
#include "support/temp_folder.hpp"

namespace plat {
namespace {

TEST(Preferences, ValuesSurviveASaveAndAReload) {
    zarn::testing::TempFolder folder;
    const auto file = folder / "prefs.json";
    {
        Preferences prefs(file);
        prefs.set_string("consent.age", "16+");
        prefs.set_int("analytics", 1);
        prefs.set_int("gone", 5);
        prefs.delete_key("gone");
        prefs.save();
    }
    Preferences again(file);
    EXPECT_EQ(again.get_string("consent.age"), "16+");
    EXPECT_EQ(again.get_int("analytics"), 1);
    EXPECT_FALSE(again.has_key("gone"));
    EXPECT_EQ(again.get_int("missing", 7), 7);
    EXPECT_EQ(again.get_int("consent.age", -1), -1) << "a text is not an int";
}

TEST(Preferences, ACorruptFileIsKeptAsideNotOverwritten) {
    zarn::testing::TempFolder folder;
    const auto file = folder / "prefs.json";
    sys::fs::write_all_atomic(file, std::string_view("{\"a\": 1,"));
    ConsoleCapture console;
    Preferences prefs(file);
    EXPECT_FALSE(prefs.has_key("a"));
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_EQ(console.lines()[0].severity, LogSeverity::Warning);
    prefs.set_int("b", 2);
    prefs.save();
    EXPECT_EQ(sys::fs::read_all_text(folder / "prefs.json.corrupt"), "{\"a\": 1,");
}

}  // namespace
}  // namespace plat
