// The game executable and its data folder: killed during saves, and run twice on one folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/dasher_process.hpp"
#include "support/answered_consent.hpp"
#include "support/folder_names.hpp"
#include "support/temp_folder.hpp"

namespace {

using zarn::testing::DasherProcess;
using zarn::testing::kAnswerConsent;
using zarn::testing::Names;
using zarn::testing::RunDasher;

const std::string kContent = ZARN_SOURCE_DIR "/content";

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What a save that was killed leaves: a hidden name, the target's, a dot, eight letters or digits,
// a dot, three more, ".tmp".
std::vector<std::string> Buffers(const std::filesystem::path& folder) {
    static const std::regex shape("\\..+\\.[a-z0-9]{8}\\.[a-z0-9]{3}\\.tmp");
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (std::regex_match(name, shape)) found.push_back(name);
    }
    return found;
}

TEST(DasherDataFolder, KillsDuringSavesLeaveNoBufferAfterTheNextStart) {
    zarn::testing::TempFolder data;
    const std::vector<std::string> endless = {"--answer-consent", "--content", kContent, "--data",
                                              data.path().string()};
    // The start-up save follows the gamedata's last line within a few milliseconds; its flush to
    // disk takes longer, so kills spread over the next 40 ms land in it often.
    std::mt19937 random(20241230);
    std::uniform_int_distribution<int> waitMicros(0, 40000);
    int killsLeavingABuffer = 0;
    for (int kill = 0; kill < 30; ++kill) {
        DasherProcess dasher(endless);
        ASSERT_TRUE(dasher.Started());
        ASSERT_TRUE(dasher.WaitForOutput(" - Experiment: ")) << dasher.Output();
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicros(random)));
        dasher.Kill();
        if (!Buffers(data.path()).empty()) ++killsLeavingABuffer;
    }
    // And one for certain, as a kill leaves it, beside files that only look alike (a player's
    // files of the shape buffers once had among them).
    std::ofstream(data / ".profile.nhxhv4k7.taa.tmp") << R"({"runs":3,"cha)";
    std::ofstream(data / ".profile.nhxhv4k7.taa.bak") << "the player's";
    std::ofstream(data / "document.txt") << "the player's";

    const auto next = RunDasher(kAnswerConsent + ("--frames 400 --network none --content " + kContent) + " --data " +
                                data.path().string());
    ASSERT_EQ(next.exit_code, 0) << next.output;
    EXPECT_EQ(Buffers(data.path()), std::vector<std::string>{}) << next.output;
    EXPECT_EQ(FileText(data / ".profile.nhxhv4k7.taa.bak"), "the player's");
    EXPECT_EQ(FileText(data / "document.txt"), "the player's");
    EXPECT_NE(FileText(data / "profile").find(R"("runs":)"), std::string::npos) << "every kill left a whole profile";
    RecordProperty("kills_leaving_a_buffer", killsLeavingABuffer);
    std::printf("30 kills, after %d of them a buffer file was there\n", killsLeavingABuffer);
}

TEST(DasherDataFolder, ASecondDasherOnTheFolderFailsNamingItAndTheFirstKeepsItsProfile) {
    zarn::testing::TempFolder data;
    std::ofstream(data / "profile") << R"({"runs":7,"wallet":[{"dataTag":-1085419483,"count":9}]})";
    DasherProcess first({"--answer-consent", "--content", kContent, "--data", data.path().string()});
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(first.WaitForOutput("Transition from None to Home")) << first.Output();
    const std::string profile = FileText(data / "profile");
    const auto written = std::filesystem::last_write_time(data / "profile");
    ASSERT_NE(profile.find(R"("runs":7)"), std::string::npos) << profile;
    const std::vector<std::string> names = Names(data.path());

    const auto second =
        RunDasher("--frames 300 --network none --content " + kContent + " --data " + data.path().string());
    EXPECT_NE(second.exit_code, 0) << second.output;
    EXPECT_NE(second.output.find("Exception in bootstrap: plat::IOException: The folder '" + data.path().string() +
                                 "' is in use by another process"),
              std::string::npos)
        << second.output;
    EXPECT_EQ(FileText(data / "profile"), profile) << "the second wrote nothing over the first's profile";
    EXPECT_EQ(std::filesystem::last_write_time(data / "profile"), written) << "not even the same bytes";
    EXPECT_EQ(Names(data.path()), names) << "and made or moved nothing";
    EXPECT_TRUE(first.Running()) << "the first plays on";

    first.Kill();
    const auto third = RunDasher(kAnswerConsent + ("--frames 400 --network none --content " + kContent) + " --data " +
                                 data.path().string());
    ASSERT_EQ(third.exit_code, 0) << "the folder is free once the first is gone\n" << third.output;
    EXPECT_NE(FileText(data / "profile").find(R"("count":9)"), std::string::npos) << FileText(data / "profile");
}

}  // namespace
