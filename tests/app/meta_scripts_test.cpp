// The meta-game's scripts of app/scripts/ played by the built dasher as `make scripts` plays them:
// each from a fresh data folder holding its <script>.profile, with the options of its
// <script>.args; what their run logs and saved profiles hold afterwards.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/dasher_process.hpp"
#include "app/main_road_support.hpp"
#include "core/log/log.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/profile/persistent_profile_storage.hpp"
#include "meta/storage/file_storage.hpp"
#include "platform/testing/engine_harness.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

// Runs a shipped meta-game script in the built dasher, then checks the outcome twice: in the facts
// of its run log and in the profile left on disk. PlayScript prepares the data folder, plays the
// script and hands back a Played, which the test queries by whole-line facts. The saved profile is
// then read through a new ProfileService, so a value that was logged but never written still fails
// the test.
const std::filesystem::path kScripts = ZARN_SOURCE_DIR "/app/scripts";

struct Played {
    zarn::testing::DasherResult Result;
    std::vector<std::string> Canonical;  // the run log's canonical lines
    std::filesystem::path Data;

    // A line counts when it equals the fact exactly; a longer line that merely contains the fact
    // adds nothing.
    std::size_t Count(const std::string& fact) const {
        std::size_t n = 0;
        for (const std::string& line : Canonical) n += line == fact ? 1 : 0;
        return n;
    }
};

// Needs a folder not played in before: for a script with a .profile, copy_file throws when
// data/profile already exists. The .profile and .args files are both optional.
Played PlayScript(const zarn::testing::TempFolder& folder, const std::string& name) {
    Played played;
    played.Data = folder.path() / "data";
    std::filesystem::create_directories(played.Data);
    if (std::filesystem::exists(kScripts / (name + ".profile")))
        std::filesystem::copy_file(kScripts / (name + ".profile"), played.Data / "profile");
    std::string args;
    if (std::filesystem::exists(kScripts / (name + ".args")))
        args = zarn::testing::ReadFile(kScripts / (name + ".args"));
    while (!args.empty() && (args.back() == '\n' || args.back() == ' ')) args.pop_back();
    const auto log = folder.path() / "run.log";
    played.Result = zarn::testing::RunDasher(
        "--script " + (kScripts / name).string() + " --network none --content " ZARN_SOURCE_DIR "/content --data " +
        played.Data.string() + " --event-log " + log.string() + (args.empty() ? "" : " " + args));
    std::istringstream lines(zarn::testing::ReadFile(log));
    bool canonical = false;
    for (std::string line; std::getline(lines, line);) {
        // The push comes before the look for the marker, so the marker itself is left out and the
        // line after it is the first one kept. A log without the marker leaves Canonical empty.
        if (canonical) played.Canonical.push_back(line);
        canonical = canonical || line == "-- canonical";
    }
    return played;
}

TEST(MetaScripts, ScoreLadder) {
    zarn::testing::TempFolder folder;
    const Played played = PlayScript(folder, "score-ladder");
    ASSERT_EQ(played.Result.exit_code, 0) << played.Result.output;
    EXPECT_EQ(played.Count("reward claimed"), 3u) << "one claim per reached step";
    EXPECT_EQ(played.Count("shown ScreenReward"), 3u);
    EXPECT_EQ(played.Count("shown ScreenScoreLadder"), 1u);
    EXPECT_EQ(played.Count("profile: coins 1250 keys 3 runs 12 high score 13000"), 1u)
        << "1,000 coins and 2 keys, with 250 coins and a key claimed";

    plat::testing::EngineHarness harness;
    ProfileService reread(common::Log::Null(),
                          std::make_shared<PersistentProfileStorage>(
                              common::Log::Null(), std::make_shared<FileStorage>(played.Data.string())));
    auto load = reread.LoadOrInitialize({});
    ASSERT_TRUE(harness.complete(load));
    PlayerProfile& profile = *reread.PlayerProfile();
    EXPECT_EQ(profile.Coins(), 1250) << "saved";
    EXPECT_EQ(profile.GetLadderClaimedRewards(common::DataTags::Character::Dasher04).size(), 3u);
    const common::DataTag rookTokens =
        common::DataTag::Composite(common::DataTags::Currencies::DasherToken, common::DataTags::Character::Dasher04);
    ASSERT_TRUE(profile.Wallet());
    // Starts at -1 so that a wallet without this tag reads differently from one holding zero.
    std::int32_t tokens = -1;
    for (const Profile::CurrencyPair& pair : *profile.Wallet())
        if (pair.DataTag == rookTokens) tokens = pair.Count;
    EXPECT_EQ(tokens, 5) << "Rook's tokens";
}

}  // namespace
}  // namespace zarn::tubeway2
