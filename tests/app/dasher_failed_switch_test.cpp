// The game executable on content it cannot play: start-up itself succeeds, but the first state
// change after it fails to load. The run must not idle on to its last frame and exit 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/dasher_process.hpp"
#include "support/answered_consent.hpp"
#include "support/temp_folder.hpp"

namespace {

TEST(DasherFailedSwitch, AStateThatFailsToLoadEndsTheRunNonZeroNamingTheStateAndTheCause) {
    struct Case {
        const char* removed;  // under content/catalog/game
        const char* cause;    // what the failure line quotes
    };
    const Case cases[] = {
        {"characters/rook.json", "f7cdd7ba64b54a548ffff360ef4fe67a"},  // the default character
        {"level/chunks/chunk_intro.json", "LevelScheduler_Harbour"},   // a chunk of the level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        zarn::testing::TempFolder content, data;
        std::filesystem::copy(ZARN_SOURCE_DIR "/content", content.path(), std::filesystem::copy_options::recursive);
        ASSERT_TRUE(std::filesystem::remove(content.path() / "catalog" / "game" / c.removed));
        const zarn::testing::DasherResult r = zarn::testing::RunDasher(
            zarn::testing::kAnswerConsent + ("--frames 300 --network none --content " + content.path().string()) +
            " --data " + data.path().string());
        EXPECT_NE(r.exit_code, 0) << r.output;
        EXPECT_NE(r.output.find("Error while switching states:"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("Could not switch to state Home"), std::string::npos) << r.output;
        const auto line = r.output.find("switching to state Home failed: plat::AssetLoadException: ");
        ASSERT_NE(line, std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.cause, line), std::string::npos) << "the last line names the cause\n" << r.output;
        EXPECT_EQ(r.output.find("start-up Initialized, state None"), std::string::npos) << r.output;
    }
}

}  // namespace
