/*
 * Runs Settings::Fetch and Save against real files in temporary folders. A fetch starts from the
 * defaults in the struct, merges the shipped file from the package folder, then the persistent one
 * from the data folder, and caches the result until a forced fetch or a Save. Files that can't be
 * used are skipped with one console warning, and the tests pin its wording. Each test has its own
 * folders, and the fixture resets the static Settings state afterwards.
 */
#include "core/settings/settings.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/settings_reader_helper.hpp"
#include "platform/base/console.hpp"
#include "platform/sys/fs.hpp"
#include "support/temp_folder.hpp"

namespace zarn::common {
namespace {

// Low is the zero value, which an absent enum member reads as; High is 2 so that the number in a
// file can't be confused with a position in the list.
enum class Quality { Low = 0, High = 2 };

// A record used as a member of other settings. It needs Describe but no SettingsId, as it has no
// file of its own.
struct Nested {
    int Depth = 1;
    static void Describe(SettingsFields<Nested>& f) { f.Member("Depth", &Nested::Depth); }
};

// Mixes plain and optional members because they merge differently: a plain one can't express
// "absent", so a file lacking it resets it to zero, while an empty optional leaves the earlier
// value alone. The slash in the id becomes an underscore in the file name.
struct SampleSettings {
    static constexpr std::string_view SettingsId = "zarn/test.sample";
    int Count = 5;
    bool Enabled = true;
    float Speed = 2.5f;
    Quality Level = Quality::High;
    std::optional<std::string> Name = "default";
    std::optional<std::vector<int>> Steps;
    std::optional<Nested> Inner;

    // The order of the Member calls is the order of the keys in a saved file.
    static void Describe(SettingsFields<SampleSettings>& f) {
        f.Member("Count", &SampleSettings::Count)
            .Member("Enabled", &SampleSettings::Enabled)
            .Member("Speed", &SampleSettings::Speed)
            .Member("Level", &SampleSettings::Level)
            .Member("Name", &SampleSettings::Name)
            .Member("Steps", &SampleSettings::Steps)
            .Member("Inner", &SampleSettings::Inner);
    }
};

// An empty id makes the file name fall back to the class name.
struct Unnamed {
    static constexpr std::string_view SettingsId = "";
    int X = 0;
    static void Describe(SettingsFields<Unnamed>& f) { f.Member("X", &Unnamed::X); }
};

// Holds the member kinds whose values can fail to fit in distinct ways: a single 16-bit character,
// a nested record and a map of ints. The last two show how the path to the key is reported.
struct DelimiterSettings {
    static constexpr std::string_view SettingsId = "zarn.test.delimiter";
    char16_t Delimiter = u';';
    std::optional<Nested> Inner;
    std::optional<std::map<std::string, int>> Counts;
    static void Describe(SettingsFields<DelimiterSettings>& f) {
        f.Member("Delimiter", &DelimiterSettings::Delimiter)
            .Member("Inner", &DelimiterSettings::Inner)
            .Member("Counts", &DelimiterSettings::Counts);
    }
};

class SettingsTest : public ::testing::Test {
protected:
    // The package's settings folder is made here, so Ship can write directly; the data folder's
    // one is left to Persist, so tests can also run without it.
    SettingsTest() {
        plat::sys::fs::create_directories(package / "settings");
        Settings::Configure(data.path(), plat::PackageFiles(package.path()));
    }
    ~SettingsTest() override { Settings::Reset(); }

    // Writes a file as if it came with the game, replacing an earlier one of that name.
    void Ship(const std::string& file, std::string_view json) {
        plat::sys::fs::write_all_atomic(package / "settings" / file, json);
    }
    // Writes a file as if saved on this machine; it is merged after the shipped one and so
    // overrides it.
    void Persist(const std::string& file, std::string_view json) {
        plat::sys::fs::create_directories(data / "settings");
        plat::sys::fs::write_all_atomic(data / "settings" / file, json);
    }

    // Destroyed after the destructor body has reset Settings, so the folders outlive the
    // configuration that refers to them.
    zarn::testing::TempFolder data;
    zarn::testing::TempFolder package;
    plat::ConsoleCapture console;
};

TEST_F(SettingsTest, NoFilesGiveTheDefaultsAndOneSharedInstance) {
    auto a = Settings::Fetch<SampleSettings>();
    EXPECT_EQ(a->Count, 5);
    EXPECT_EQ(a->Name, "default");
    EXPECT_EQ(Settings::Fetch<SampleSettings>(), a);
    // Changes the cached object itself, not a copy, so the next plain fetch sees it without any
    // file being written.
    a->Count = 11;
    EXPECT_EQ(Settings::Fetch<SampleSettings>()->Count, 11) << "a change one user makes is seen by all";
    EXPECT_NE(Settings::Fetch<SampleSettings>(true), a) << "a forced fetch builds a new instance";
}

TEST_F(SettingsTest, FilesOverrideMemberByMember) {
    Ship(
        "zarn_test.sample.json",
        R"({"Count": 7, "Enabled": true, "Speed": 4.0, "Level": 0, "Name": "shipped", "Steps": [1, 2], "Inner": {"Depth": 3}})");
    // Leaves out most members on purpose. The key "Unknown" must be skipped without a warning.
    Persist("zarn_test.sample.json", R"({"Count": 9, "Name": null, "Unknown": {"a": 1}})");
    const auto s = Settings::Fetch<SampleSettings>();
    struct Case {
        const char* member;
        bool ok;
    };
    // Plain members follow the last file read even when it lacks them: Enabled goes from the
    // shipped true to false and Speed from 4.0 to 0. Optional members change only when the file
    // gives a value, and an explicit null counts as none, so Name stays "shipped".
    const Case cases[] = {
        {"Count from the persistent file", s->Count == 9},
        {"absent bool reads as false over the shipped true", s->Enabled == false},
        {"absent float reads as zero", s->Speed == 0.0f},
        {"absent enum reads as its zero value", s->Level == Quality::Low},
        {"a null text keeps the shipped one", s->Name == "shipped"},
        {"an absent list keeps the shipped one", s->Steps == std::vector<int>({1, 2})},
        {"an absent record keeps the shipped one", s->Inner && s->Inner->Depth == 3},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.ok) << c.member;
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(SettingsTest, ABrokenPersistentFileIsReportedAndTheShippedValuesStand) {
    Ship("zarn_test.sample.json", R"({"Count": 7, "Name": "shipped"})");
    struct Case {
        const char* name;
        const char* persistent;
    };
    // The first text is cut off after a comma; the second is valid JSON whose value has the wrong
    // type. Both must discard the whole persistent file.
    const Case cases[] = {{"syntax error", R"({"Count": 9,)"}, {"value that does not fit", R"({"Count": "nine"})"}};
    for (const Case& c : cases) {
        console.clear();
        Persist("zarn_test.sample.json", c.persistent);
        // The fetch is forced because the second case would otherwise get the instance cached by
        // the first and read no file.
        const auto s = Settings::Fetch<SampleSettings>(true);
        EXPECT_EQ(s->Count, 7) << c.name;
        EXPECT_EQ(s->Name, "shipped") << c.name;
        const auto lines = console.lines();
        // One line per fetch: the shipped file is fine and must not be reported along with the
        // broken one.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].tag, "SettingsReader") << c.name;
        EXPECT_EQ(lines[0].severity, plat::LogSeverity::Warning) << c.name;
    }
}

// Malformed JSON, too deep nesting included, is reported naming the file wherever it sits; a
// shipped file used to be dropped without a word.
TEST_F(SettingsTest, AMalformedFileIsReportedNamingItShippedOrPersistent) {
    // 300 brackets exceed the limit of 256 although they sit under an unknown key, so the depth
    // limit also holds for values that are skipped.
    const std::string deep = R"({"Unknown": )" + std::string(300, '[') + std::string(300, ']') + "}";
    struct Case {
        const char* name;
        std::string shipped, persistent;
        std::filesystem::path reported;
        const char* reason;
    };
    // The file that is not under test is valid in each case, so the single warning can only
    // concern the path in `reported`.
    const Case cases[] = {
        {"too deep, persistent", R"({"Count": 7})", deep, data / "settings" / "zarn_test.sample.json",
         "nested deeper than 256"},
        {"too deep, shipped", deep, R"({"Name": "mine"})", package / "settings" / "zarn_test.sample.json",
         "nested deeper than 256"},
        {"truncated, shipped", R"({"Count": 7,)", R"({"Name": "mine"})", package / "settings" / "zarn_test.sample.json",
         "Invalid JSON at byte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ship("zarn_test.sample.json", c.shipped);
        Persist("zarn_test.sample.json", c.persistent);
        console.clear();
        (void)Settings::Fetch<SampleSettings>(true);
        const auto lines = console.lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].severity, plat::LogSeverity::Warning);
        EXPECT_NE(lines[0].text.find("Settings file " + c.reported.string() + " is not valid JSON"), std::string::npos)
            << lines[0].text;
        EXPECT_NE(lines[0].text.find(c.reason), std::string::npos) << lines[0].text;
    }
}

// Whichever file a value of the wrong kind sits in, the message says which file and which key.
TEST_F(SettingsTest, AValueThatDoesNotFitIsReportedNamingTheFileAndTheKey) {
    struct Case {
        const char* name;
        const char* json;
        const char* reason;  // the end of the message
    };
    // Byte positions count from 0: in {"Delimiter": 59} the 5 is at byte 14. Keys inside a record
    // or a map are joined with dots, as in "Inner.Depth" and "Counts.b". 4294967296 is 2^32 and
    // too large for an int, while the valid entry "a" before it doesn't save the file.
    const Case cases[] = {
        {"two characters for one", R"({"Delimiter": ";;"})",
         R"(the value of "Delimiter" does not fit: expected a text of one 16-bit character)"},
        {"a number for a character", R"({"Delimiter": 59})",
         R"(the value of "Delimiter" does not fit: Invalid JSON at byte 14: expected a string)"},
        {"a text in a nested record", R"({"Inner": {"Depth": "deep"}})",
         R"(the value of "Inner.Depth" does not fit: Invalid JSON at byte 20: expected a number)"},
        {"an int out of range in a map", R"({"Counts": {"a": 1, "b": 4294967296}})",
         R"(the value of "Counts.b" does not fit: integer out of range)"},
    };
    const std::string file = "zarn.test.delimiter.json";
    for (const Case& c : cases) {
        for (const bool shipped : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (shipped ? ", shipped" : ", persistent"));
            // Clears both places first, since the previous round may have left its file in the
            // other folder and would cause a second warning. Removing a file that doesn't exist is
            // no error.
            std::filesystem::remove(package / "settings" / file);
            std::filesystem::remove(data / "settings" / file);
            if (shipped) Ship(file, c.json);
            else Persist(file, c.json);
            console.clear();
            // The default ';' remains, so no part of a rejected file is applied.
            EXPECT_EQ(Settings::Fetch<DelimiterSettings>(true)->Delimiter, u';') << "the file is ignored";
            const auto lines = console.lines();
            ASSERT_EQ(lines.size(), 1u);
            const std::filesystem::path path = (shipped ? package.path() : data.path()) / "settings" / file;
            const std::string expected = "Settings file " + path.string() + " was ignored: " + c.reason;
            EXPECT_NE(lines[0].text.find(expected), std::string::npos) << lines[0].text << "\nexpected: " << expected;
        }
    }
}

// The game writes its settings files itself: one past the cap was not, and is set aside unread.
TEST_F(SettingsTest, APersistentFileOverTheCapIsSetAsideAndTheShippedValuesStand) {
    Ship("zarn_test.sample.json", R"({"Count": 7})");
    // The JSON around the text takes 12 bytes, so padded(size) fills in size - 12 letters and the
    // file has exactly the requested size.
    const std::string frame = R"({"Name": ""})";
    const auto padded = [&](std::uint64_t size) {
        return R"({"Name": ")" + std::string(size - frame.size(), 'x') + R"("})";
    };
    const auto file = data / "settings" / "zarn_test.sample.json";
    // Exactly at the cap, 1048576 bytes: the name read back has 1048564 letters.
    Persist("zarn_test.sample.json", padded(SettingsReaderFiles::MaxFileBytes));
    EXPECT_EQ(Settings::Fetch<SampleSettings>(true)->Name->size(), SettingsReaderFiles::MaxFileBytes - frame.size())
        << "a file at the cap is read";
    EXPECT_TRUE(console.lines().empty());

    const std::string over = padded(SettingsReaderFiles::MaxFileBytes + 1);
    // One byte more turns the same valid JSON into a file that is refused for its size alone.
    Persist("zarn_test.sample.json", over);
    const auto s = Settings::Fetch<SampleSettings>(true);
    EXPECT_EQ(s->Count, 7);
    // The shipped file gives no Name, so the default shows that nothing of the oversized file was
    // merged.
    EXPECT_EQ(s->Name, "default");
    const auto lines = console.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].severity, plat::LogSeverity::Warning);
    EXPECT_EQ(lines[0].text, "Settings file " + file.string() +
                                 " holds more than 1048576 bytes and was ignored; it was moved to " + file.string() +
                                 ".corrupt");
    EXPECT_FALSE(std::filesystem::exists(file));
    // The content is kept byte for byte under the new name, so the user's data can still be
    // recovered.
    EXPECT_EQ(plat::sys::fs::read_all_text(file.string() + ".corrupt"), over);
}

using ByteOrderMark = SettingsTest;

// Uses the same fixture under another suite name. A UTF-8 byte order mark at the start must be
// skipped; otherwise the parser would meet three bytes that are not JSON.
TEST_F(ByteOrderMark, SettingsFilesShippedOrPersistentReadWithOne) {
    // The brace ends the \xBF escape. A hex escape takes in all hex digits that follow, so text
    // beginning with a letter from a to f would need a separate literal.
    Ship("zarn_test.sample.json", "\xEF\xBB\xBF{\"Count\": 7, \"Name\": \"shipped\"}");
    Persist("zarn_test.sample.json", "\xEF\xBB\xBF{\"Count\": 9}");
    const auto s = Settings::Fetch<SampleSettings>();
    EXPECT_EQ(s->Count, 9);
    EXPECT_EQ(s->Name, "shipped");
    EXPECT_TRUE(console.lines().empty());
}

TEST_F(SettingsTest, FileNamesComeFromTheId) {
    // The slash is replaced because it would otherwise name a subfolder; the dots stay.
    EXPECT_EQ(SettingsReaderHelper::GetFileName<SampleSettings>(), "zarn_test.sample.json");
    EXPECT_EQ(SettingsReaderHelper::GetFileName<Unnamed>(), "Unnamed.json") << "an empty id uses the class name";
}

TEST_F(SettingsTest, SaveWritesIndentedJsonAndTheNextFetchReadsItBack) {
    auto s = Settings::Fetch<SampleSettings>();
    s->Count = 3;
    s->Steps = std::vector<int>{4};
    s->Inner.reset();
    Settings::Manager().Save(*s);
    // Keys come in the order of Describe, with a two-space indent. The enum is written as its
    // number, 2, and an empty optional as null rather than being left out.
    EXPECT_EQ(plat::sys::fs::read_all_text(data / "settings" / "zarn_test.sample.json"),
              "{\n  \"Count\": 3,\n  \"Enabled\": true,\n  \"Speed\": 2.5,\n  \"Level\": 2,\n  \"Name\": \"default\",\n"
              "  \"Steps\": [\n    4\n  ],\n  \"Inner\": null\n}");
    auto again = Settings::Fetch<SampleSettings>();
    // `s` still holds the old object, so comparing pointers proves that a new one was built, and
    // the values below must come from the file.
    EXPECT_NE(again, s) << "Save drops the cached instance";
    EXPECT_EQ(again->Count, 3);
    EXPECT_EQ(again->Steps, std::vector<int>{4});

    // A manager without a writer can still be constructed; the missing writer is reported when
    // Save is called.
    SettingsManager readOnly(nullptr, {});
    try {
        readOnly.Save(*s);
        FAIL();
    } catch (const plat::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Saving requires a writer");
    }
}

}  // namespace
}  // namespace zarn::common
