/*
 * Checks how a Preferences object loads, answers and saves, and what it does with a file that is
 * damaged, too large or begins with a byte order mark. The file is read in the constructor, so the
 * tests write it first, construct the object on it and look at the console straight after. A
 * ConsoleCapture therefore has to exist before the Preferences whose messages it should catch.
 * Each test, or each case of a table, works in a temporary folder of its own, so no file set aside
 * by another takes up a name.
 */
#include "platform/prefs/preferences.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/base/console.hpp"
#include "platform/sys/fs.hpp"
#include "support/temp_folder.hpp"

namespace plat {
namespace {

// The preferences of a file that holds text.
Preferences Written(const std::filesystem::path& file, std::string_view text) {
    sys::fs::write_all_atomic(file, text);
    return Preferences(file);
}

TEST(Preferences, ValuesSurviveASaveAndAReload) {
    zarn::testing::TempFolder folder;
    const auto file = folder / "prefs.json";
    {
        // The inner scope ends this object before the reload, so the values checked below come
        // from the file and not from memory.
        Preferences prefs(file);
        prefs.set_string("consent.age", "16+");
        prefs.set_int("analytics", 1);
        // Set and deleted before the save, so that the reload shows a removed key is not written
        // out.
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

// Each unreadable file goes to a name of its own, never over an earlier one, the newest five kept.
TEST(Preferences, EveryCorruptFileIsSetAsideTheNewestKept) {
    zarn::testing::TempFolder folder;
    const auto file = folder / "prefs.json";
    // Slot 0 is the plain prefs.json.corrupt; slots 1 to 4 add .1 to .4.
    const auto aside = [&](int i) {
        return folder / (i == 0 ? std::string("prefs.json.corrupt") : "prefs.json.corrupt." + std::to_string(i));
    };
    // An hour back, so that the stamps given below, base plus 0 to 6 minutes, all lie in the past
    // and the order of age is the order of the rounds.
    const auto base = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (int round = 0; round < 7; ++round) {
        SCOPED_TRACE("corrupt file " + std::to_string(round));
        // The comma at the end and the missing brace make this invalid JSON, while the number
        // tells later which round's file a slot holds.
        const std::string text = "{\"round\": " + std::to_string(round) + ",";
        ConsoleCapture console;
        const Preferences prefs = Written(file, text);
        EXPECT_FALSE(prefs.has_key("round"));
        ASSERT_EQ(console.lines().size(), 1u);
        EXPECT_EQ(console.lines()[0].severity, LogSeverity::Warning);
        // The first five take the free names in turn; after that each replaces the oldest.
        const int slot = round < 5 ? round : round - 5;
        // The closing " and" matters: prefs.json.corrupt is also the start of
        // prefs.json.corrupt.1, so without it slot 0 would match a message about another slot.
        EXPECT_NE(console.lines()[0].text.find("moved it to " + aside(slot).string() + " and"), std::string::npos)
            << console.lines()[0].text;
        EXPECT_EQ(sys::fs::read_all_text(aside(slot)), text);
        // Write times a minute apart, whatever the file system's tick.
        std::filesystem::last_write_time(aside(slot), base + std::chrono::minutes(round));
    }
    EXPECT_FALSE(std::filesystem::exists(aside(5)));
    for (int i = 0; i < 5; ++i) {
        // Rounds 5 and 6 took the places of rounds 0 and 1, the oldest by write time; slots 2 to 4
        // still hold rounds 2 to 4.
        const int round = i < 2 ? i + 5 : i;
        EXPECT_EQ(sys::fs::read_all_text(aside(i)), "{\"round\": " + std::to_string(round) + ",") << "slot " << i;
    }
}

// With no name free to move it to, the file stays as it is and nothing is written over it.
TEST(Preferences, ACorruptFileThatCannotBeSetAsideIsLeftAndNeverOverwritten) {
    zarn::testing::TempFolder folder;
    const auto file = folder / "prefs.json";
    // Each name is taken by a directory with a child in it, which a file cannot be renamed over
    // and a plain remove cannot delete.
    for (const char* name : {"prefs.json.corrupt", "prefs.json.corrupt.1", "prefs.json.corrupt.2",
                             "prefs.json.corrupt.3", "prefs.json.corrupt.4"})
        sys::fs::create_directories(folder / name / "full");
    ConsoleCapture console;
    Preferences prefs = Written(file, "[1, 2");
    ASSERT_EQ(console.lines().size(), 1u);
    EXPECT_EQ(console.lines()[0].severity, LogSeverity::Error);
    EXPECT_NE(console.lines()[0].text.find("could not set it aside"), std::string::npos) << console.lines()[0].text;
    // Setting and saving still go through without an exception; just the write to disk is held
    // back.
    prefs.set_int("b", 2);
    prefs.save();
    EXPECT_EQ(sys::fs::read_all_text(file), "[1, 2");
    EXPECT_EQ(prefs.get_int("b"), 2) << "kept in memory";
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
    // The damaged file has left its name, so this save creates a new prefs.json and must not touch
    // the copy beside it.
    prefs.save();
    EXPECT_EQ(sys::fs::read_all_text(folder / "prefs.json.corrupt"), "{\"a\": 1,");
}

// prefs.json is the game's own small file: one past the cap is refused unread and set aside.
TEST(JsonObjects, APreferencesFileOverTheCapIsSetAside) {
    const auto padded = [](std::uint64_t size) {
        // {"pad": "xxx..."} of exactly size bytes.
        const std::string frame = R"({"pad": ""})";
        // The frame is 11 bytes, so a size of 20 gets 9 fill characters. A size below 11 would
        // wrap around in the unsigned subtraction.
        return R"({"pad": ")" + std::string(size - frame.size(), 'x') + R"("})";
    };
    // Valid JSON of about 1.8 million bytes, made of many short entries instead of one long text;
    // k1 comes last.
    std::string keys = "{";
    for (int i = 160'000; i > 0; --i)
        keys += (keys.size() > 1 ? "," : "") + std::string("\"k") + std::to_string(i) + "\":1";
    keys += "}";
    struct Case {
        const char* name;
        std::string text;
        bool read;
    };
    // The cap is inclusive: a file of exactly that size is read, one byte more is refused. All
    // three texts are valid JSON, so size alone decides.
    const Case cases[] = {
        {"at the cap", padded(Preferences::kMaxFileBytes), true},
        {"one byte over", padded(Preferences::kMaxFileBytes + 1), false},
        {"160,000 keys", keys, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zarn::testing::TempFolder folder;
        const auto file = folder / "prefs.json";
        ConsoleCapture console;
        Preferences prefs = Written(file, c.text);
        if (c.read) {
            EXPECT_TRUE(prefs.has_key("pad"));
            EXPECT_TRUE(console.lines().empty());
            continue;
        }
        EXPECT_FALSE(prefs.has_key("pad"));
        EXPECT_FALSE(prefs.has_key("k1"));
        ASSERT_EQ(console.lines().size(), 1u);
        // The whole message is compared, as its middle part shows that the size was the reason and
        // not a parse error.
        EXPECT_EQ(console.lines()[0].text, "Could not read " + file.string() + " (Could not read file '" +
                                               file.string() + "': it holds more than 1048576 bytes); moved it to " +
                                               file.string() + ".corrupt and started empty");
        EXPECT_EQ(sys::fs::read_all_text(folder / "prefs.json.corrupt"), c.text) << "set aside whole";
        // After the refusal the object is usable and the name is free, so a new small file can be
        // saved and read back.
        prefs.set_int("b", 2);
        prefs.save();
        EXPECT_EQ(Preferences(file).get_int("b"), 2);
    }
}

TEST(ByteOrderMark, APreferencesFileStartingWithOneReads) {
    zarn::testing::TempFolder folder;
    ConsoleCapture console;
    // EF BB BF is the UTF-8 byte order mark. The last hex escape ends at the brace because a brace
    // is no hex digit; a digit or a letter from a to f there would be taken into the escape.
    EXPECT_EQ(Written(folder / "prefs.json", "\xEF\xBB\xBF{\"language\": \"pt-br\"}").get_string("language"), "pt-br");
    EXPECT_TRUE(console.lines().empty());
}

}  // namespace
}  // namespace plat
