// The main road is the same run at 30, 60 and 120 frames per second: one canonical log hash; two
// runs at one rate write byte-identical logs and profiles; another seed makes another track.
#include <gtest/gtest.h>

#include <string>

#include "app/main_road_support.hpp"
#include "support/temp_folder.hpp"

namespace zarn::testing {
namespace {

TEST(MainRoadRates, OneCanonicalLogAtEveryRateTheSameBytesAtOneRateAndAnotherTrackForAnotherSeed) {
    TempFolder folder;
    std::string hashAt60;
    for (const int fps : {60, 30, 120}) {
        const DasherResult r = PlayMainRoad(folder.path(), fps);
        ASSERT_EQ(r.exit_code, 0) << fps << " fps\n" << r.output;
        const std::string hash = LogHash(r.output);
        ASSERT_EQ(hash.size(), 40u) << r.output;
        if (fps == 60) hashAt60 = hash;
        EXPECT_EQ(hash, hashAt60) << fps << " fps\n" << ReadFile(folder.path() / "road.log");
    }

    const DasherResult first = PlayMainRoad(folder.path(), 60);
    ASSERT_EQ(first.exit_code, 0) << first.output;
    const std::string firstLog = ReadFile(folder.path() / "road.log");
    const std::string firstProfile = ReadFile(folder.path() / "data" / "profile");
    const DasherResult second = PlayMainRoad(folder.path(), 60);
    ASSERT_EQ(second.exit_code, 0) << second.output;
    EXPECT_EQ(ReadFile(folder.path() / "road.log"), firstLog) << "the full logs, frame by frame";
    ASSERT_FALSE(firstProfile.empty());
    EXPECT_EQ(ReadFile(folder.path() / "data" / "profile"), firstProfile);

    // The script is timed for its seed's track; on another the road may fail, but its log differs.
    const DasherResult other = PlayMainRoad(folder.path(), 60, kMainRoadSeed + 2);
    const std::string otherHash = LogHash(other.output);
    ASSERT_EQ(otherHash.size(), 40u) << other.output;
    EXPECT_NE(otherHash, hashAt60);
}

}  // namespace
}  // namespace zarn::testing
