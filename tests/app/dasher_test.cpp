// The game executable, run as a player would: on the shipped content it starts up and reaches
// Home; without its game references it fails start-up and says why.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/temp_folder.hpp"

namespace {

struct Result {
    int exit_code = -1;
    std::string output;
};

Result RunDasher(const std::string& arguments) {
    const std::string command = std::string(DASHER_EXECUTABLE) + " " + arguments + " 2>&1";
    Result r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) r.output += buffer.data();
    const int status = pclose(pipe);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(Dasher, StartsUpAndReachesHomeWithinItsFrames) {
    zarn::testing::TempFolder data;
    const Result r = RunDasher("--frames 300 --content " ZARN_SOURCE_DIR "/content --data " + data.path().string());
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("Transition to None"), std::string::npos) << r.output;
    // A game stuck in a state fails here instead of hanging: the run is bounded by --frames.
    EXPECT_NE(r.output.find("Transition from None to Home"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("start-up Initialized, state Home"), std::string::npos) << r.output;
}

TEST(Dasher, AMissingGameReferencesAssetFailsStartUp) {
    zarn::testing::TempFolder data;
    const Result r = RunDasher("--frames 300 --content " ZARN_SOURCE_DIR "/tests/fixtures/content/missing_references --data " +
                         data.path().string());
    EXPECT_NE(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("Exception in bootstrap: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("00000000000000000000000000000bad"), std::string::npos) << "the message names the asset\n"
                                                                                   << r.output;
}

TEST(Dasher, RejectsBadArguments) {
    const Result r = RunDasher("--frames many");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("--frames needs a number"), std::string::npos) << r.output;
}

}  // namespace
