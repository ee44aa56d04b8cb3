// A state request that comes while a switch is under way: refused with a warning, and the road
// goes on to its end, since only a state that fails to load is a failed switch.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/main_road_support.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

// EndRun with its ChangeState(RunOver) signal inside its loop (2.1 s to 2.4 s): the signal fires
// on every pass, also while Continue switches RunOver to Transition.
void MoveRunOverSignalIntoTheLoop(const std::filesystem::path& content) {
    const auto file = content / "catalog/game/configs/timelines.json";
    nlohmann::json assets = nlohmann::json::parse(zarn::testing::ReadFile(file));
    int moved = 0;
    for (nlohmann::json& asset : assets) {
        if (asset["name"] != "EndRun") continue;
        for (nlohmann::json& track : asset["data"]["tracks"])
            for (nlohmann::json& marker : track["markers"])
                if (marker["asset"]["asset"] == "e7677a40e9014d70856e8dfa91785b99") {
                    marker["time"] = 2.2;
                    ++moved;
                }
    }
    ASSERT_EQ(moved, 1) << "EndRun has one RunOver signal";
    std::ofstream(file, std::ios::trunc) << assets.dump(2);
}

TEST(StateRequestDuringSwitch, ARepeatedRequestWhileTransitionLoadsIsRefusedAndTheRoadEnds) {
    zarn::testing::TempFolder folder;
    const auto content = folder.path() / "content";
    std::filesystem::copy(ZARN_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
    MoveRunOverSignalIntoTheLoop(content);
    const zarn::testing::DasherResult r = zarn::testing::RunDasher(
        std::string("--script ") + zarn::testing::kMainRoadScript + " --seed 7 --network none --content " +
        content.string() + " --data " + (folder.path() / "data").string());
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("Not ready for state change to RunOver: still switching to Transition"), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("Error while switching states:"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("states: None > Home > HomeToRun > Run > RunOver > Transition > Cleanup > Home > "
                            "HomeToRun > Run\n"),
              std::string::npos)
        << "the road as without the edit\n"
        << r.output;
}

}  // namespace
}  // namespace zarn::tubeway2
