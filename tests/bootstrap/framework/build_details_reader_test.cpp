/*
 * Checks how build details are read from a JSON file, both through a reader scoped to a folder and
 * through the overloads that find the folder from the running engine. The first test writes one
 * file variant per case and compares the returned details and the console output. The second sets
 * up an engine with a package, one without, and then none at all. The fixture's log writes to the
 * console that the capture records, which is how warnings become visible to the tests.
 */
#include "bootstrap/framework/build_details_reader.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/tubeway_json.hpp"
#include "core/log/log_channel_console.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

std::string Text(const common::BuildDetails& details) { return common::TubewayJson::Serialize(details); }

// The stream is a temporary, so the text is flushed and the file closed before this returns and a
// reader opens it. The folders are made first because an output stream does not create them.
void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

const common::BuildDetails kFallback{"fallback", "0", "none", "none", "none", "none"};
constexpr const char* kValid = R"({"version":"2.4.1","number":"812","branch":"release/2.4","identifier":"ci-812",)"
                               R"("buildEnvironment":"production","clientEnvironment":"live"})";

class BuildDetailsReaderTest : public ::testing::Test {
protected:
    std::vector<std::string> Warnings() const {
        std::vector<std::string> out;
        for (const plat::ConsoleLine& line : console.lines())
            if (line.severity == plat::LogSeverity::Warning) out.push_back(line.text);
        return out;
    }

    plat::testing::LogCapture console;
    common::Log log{std::make_shared<common::LogChannelConsole>("Bootstrap", common::LogLevel::All)};
    zarn::testing::TempFolder folder;
};

TEST_F(BuildDetailsReaderTest, ReadsTheFileOrFallsBackWarningOnlyWhenItCannotBeRead) {
    struct Case {
        const char* name;
        std::optional<std::string> file;  // none: no file at all
        common::BuildDetails expected;
        const char* firstWarning;  // null: no warning at all
    };
    // A missing file is normal and silent, while a file that exists but yields no details costs
    // two warnings; both end in the fallback.
    const Case cases[] = {
        {"a valid file", kValid, {"2.4.1", "812", "release/2.4", "ci-812", "production", "live"}, nullptr},
        {"no file", std::nullopt, kFallback, nullptr},
        {"text that is not JSON", "{version: 2", kFallback,
         "Error while reading build details: zarn::common::ParseException"},
        {"an empty file", "", kFallback, "Error while reading build details: zarn::common::ParseException"},
        {"a JSON null", "null", kFallback, "Error while reading build details: plat::InvalidOperationException"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is shared by the cases: without this, "no file" would still find the valid
        // file written just before it. The empty folder is made again, so that only the file is
        // missing.
        std::filesystem::remove_all(folder / "build");
        std::filesystem::create_directories(folder / "build");
        if (c.file) Write(folder / "build" / "details.json", *c.file);
        console.clear();
        const plat::PackageFiles reader = plat::PackageFiles(folder.path()).scoped("build");
        EXPECT_EQ(Text(BuildDetailsReader::Read(log, reader, kFallback)), Text(c.expected));
        const std::vector<std::string> warnings = Warnings();
        if (!c.firstWarning) {
            EXPECT_TRUE(console.lines().empty()) << "nothing is logged";
            continue;
        }
        // Stops the test here on a mismatch, since both elements are indexed below.
        ASSERT_EQ(warnings.size(), 2u) << "the failure's type, then its message";
        EXPECT_EQ(warnings[0], c.firstWarning);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The path includes "build/" although the reader is already scoped to that folder.
        EXPECT_EQ(warnings[1].rfind("build/details.json: ", 0), 0u) << "the failure's message names the file";
        EXPECT_EQ(console.lines().size(), 2u) << "warnings only";
    }
}

TEST_F(BuildDetailsReaderTest, TheShippedFolderIsBuildInsideTheEnginesPackage) {
    Write(folder / "package" / "build" / "details.json", kValid);
    // A decoy one level too high: if it were read, the identifier below would not be "ci-812".
    Write(folder / "package" / "details.json", R"({"version":"not this one"})");
    {
        plat::testing::HarnessOptions options;
        options.content_root = folder.path();
        plat::testing::EngineHarness harness(options);
        EXPECT_EQ(BuildDetailsReader::Read(log, kFallback).Identifier, "ci-812");
    }
    {
        plat::testing::EngineHarness withoutPackage;
        // Drops what the first block and the engine's start may have logged, so the check for
        // warnings covers only the read.
        console.clear();
        EXPECT_EQ(Text(BuildDetailsReader::Read(log)), Text(common::BuildDetails::Default()));
        EXPECT_TRUE(Warnings().empty()) << "an engine without a package has no details: not a fault";
    }
    // Both harnesses ended with their blocks, so this call finds no engine and returns the given
    // fallback.
    EXPECT_EQ(Text(BuildDetailsReader::Read(log, kFallback)), Text(kFallback)) << "no engine at all";
}

}  // namespace
}  // namespace zarn::tubeway2
