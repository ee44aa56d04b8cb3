// The game's main road played by the built dasher from its shipped script, as `make run` plays
// it: the flow in its run log, the profile file read back holding the banked run, and broken
// roads ending non-zero at the step that waited.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>

#include "app/main_road_support.hpp"
#include "core/log/log.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "meta/profile/persistent_profile_storage.hpp"
#include "meta/storage/file_storage.hpp"
#include "platform/testing/engine_harness.hpp"
#include "support/answered_consent.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

std::size_t Count(const std::string& text, const std::string& line) {
    std::size_t n = 0;
    for (auto at = text.find("\n" + line + "\n"); at != std::string::npos; at = text.find("\n" + line + "\n", at + 1))
        ++n;
    return n;
}

// The numbers of a "run ended: coins C keys K score S ..." line.
struct RunLine {
    int Coins = -1, Keys = -1, Score = -1, Deaths = -1, Revives = -1;
};
RunLine ParseRun(const std::string& canonical, const std::string& prefix) {
    const std::regex line(prefix + R"(: coins (\d+) keys (\d+) score (\d+) deaths (\d+) revives (\d+))");
    std::smatch m;
    if (!std::regex_search(canonical, m, line)) return {};
    return {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5])};
}

TEST(MainRoad, HomeARunWithARevivedDeathRunOverTheBankedProfileAndASecondRun) {
    zarn::testing::TempFolder data;
    const auto log = data.path() / "road.log";
    const zarn::testing::DasherResult r = zarn::testing::PlayMainRoad(data.path(), 60);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    // What `make run` prints: a change of the road's facts shows here first.
    EXPECT_EQ(zarn::testing::LogHash(r.output), zarn::testing::kMainRoadHash) << r.output;
    EXPECT_NE(r.output.find("states: None > Home > HomeToRun > Run > RunOver > Transition > Cleanup > Home > "
                            "HomeToRun > Run\n"),
              std::string::npos)
        << r.output;
    // Offline every shipped address is a closed port: the account item completes without an
    // account, and nothing is stored for one.
    const auto meta = r.output.find("---- Sequential stage(meta): (Completed)");
    ASSERT_NE(meta, std::string::npos) << r.output;
    const auto auth = r.output.find("------ auth (Completed)", meta);
    EXPECT_LT(auth, r.output.find("\n[bootstrap] ---- ", meta)) << "auth is inside meta\n" << r.output;
    EXPECT_FALSE(std::filesystem::exists(data.path() / "data" / "auth" / "prod" / "identity"));
    // The script answered the three consent screens, in their order, through their controls.
    const auto consent = r.output.find("---- Sequential stage(consent): (Completed)");
    ASSERT_NE(consent, std::string::npos) << r.output;
    const auto age = r.output.find("------ age (Completed)", consent);
    const auto notice = r.output.find("------ data (Completed)", consent);
    const auto ads = r.output.find("------ ads (Completed)", consent);
    EXPECT_LT(age, notice) << r.output;
    EXPECT_LT(notice, ads) << r.output;
    EXPECT_NE(ads, std::string::npos) << r.output;
    const std::string full = zarn::testing::ReadFile(log);
    const auto split = full.find("-- canonical\n");
    ASSERT_NE(split, std::string::npos) << full;
    const std::string canonical = "\n" + full.substr(split + 13);

    // Each intro hides the home screen before its run begins.
    EXPECT_EQ(Count(canonical, "hidden ScreenMain"), 2u) << canonical;
    for (auto intro = canonical.find("\nstate HomeToRun\n"); intro != std::string::npos;
         intro = canonical.find("\nstate HomeToRun\n", intro + 1))
        EXPECT_LT(canonical.find("\nhidden ScreenMain\n", intro), canonical.find("\nstate Run\n", intro))
            << "the home screen is shown over the run:\n"
            << canonical;
    EXPECT_EQ(Count(canonical, "shown ScreenRevive"), 1u) << canonical;
    EXPECT_EQ(Count(canonical, "shown ScreenRunOver"), 1u) << canonical;
    EXPECT_EQ(Count(canonical, "revive revived True price 1"), 1u) << canonical;
    EXPECT_EQ(Count(canonical, "death can-revive True terminated False"), 1u) << canonical;
    EXPECT_EQ(Count(canonical, "death can-revive False terminated False"), 1u) << "the second death has no offer";
    // The flow timelines: the intro of both runs, the offer, its revive and the catch.
    EXPECT_EQ(Count(canonical, "timeline StartRun"), 2u) << canonical;
    EXPECT_EQ(Count(canonical, "timeline RevivePrompt"), 1u);
    EXPECT_EQ(Count(canonical, "timeline ReviveToRun"), 1u);
    EXPECT_EQ(Count(canonical, "timeline EndRun"), 1u);
    EXPECT_EQ(Count(canonical, "timeline ReviveToEndRun") + Count(canonical, "timeline RunTerminated"), 0u);
    EXPECT_EQ(Count(canonical, "paused"), 1u);
    EXPECT_EQ(Count(canonical, "resumed"), 1u);
    const RunLine run = ParseRun(canonical, "run ended");
    ASSERT_GE(run.Coins, 1) << canonical;
    EXPECT_GE(run.Keys, 1) << "the autopilot took the intro's key";
    EXPECT_EQ(run.Deaths, 2);
    EXPECT_EQ(run.Revives, 1);

    // The profile file holds the banked run: a new player's 3 keys and the run's, less the price.
    plat::testing::EngineHarness harness;
    ProfileService reread(common::Log::Null(),
                          std::make_shared<PersistentProfileStorage>(
                              common::Log::Null(), std::make_shared<FileStorage>((data.path() / "data").string())));
    auto load = reread.LoadOrInitialize({});
    ASSERT_TRUE(harness.complete(load));
    PlayerProfile& profile = *reread.PlayerProfile();
    EXPECT_EQ(profile.Runs(), 1);
    EXPECT_EQ(profile.Coins(), run.Coins);
    EXPECT_EQ(profile.Keys(), 3 + run.Keys - 1);
    EXPECT_EQ(profile.CurrentCharacterHighscore(), run.Score);
    EXPECT_EQ(profile.Consent().Age, 30);
    EXPECT_EQ(profile.Consent().Status, ConsentStatus::Given);
    EXPECT_EQ(profile.Consent().DataProcessingState, DataProcessingJobState::None);
    EXPECT_NE(zarn::testing::ReadFile(data.path() / "data" / "profile").find(zarn::testing::kAnsweredConsentJson),
              std::string::npos);

    // The second run's first 5 s run clean: the player made again at home, the guard following
    // again after the catch stopped it, pickups credited, no death.
    const auto secondHome = canonical.find("\nstate Home\n", canonical.find("\nstate Cleanup\n"));
    ASSERT_NE(secondHome, std::string::npos) << canonical;
    const std::string secondVisit = canonical.substr(secondHome);
    EXPECT_EQ(Count(secondVisit, "player found"), 1u) << secondVisit;
    EXPECT_EQ(Count(canonical, "guard stopped"), 1u) << "the catch stops the guard: " << canonical;
    const auto secondRun = secondVisit.find("\nstate Run\n");
    ASSERT_NE(secondRun, std::string::npos) << secondVisit;
    EXPECT_EQ(Count(secondVisit.substr(secondRun), "guard following"), 1u) << secondVisit;
    EXPECT_EQ(Count(secondVisit.substr(secondRun), "coins credited"), 1u) << secondVisit;
    const RunLine second = ParseRun(canonical, "final run");
    EXPECT_EQ(second.Deaths, 0) << canonical;
    EXPECT_GT(second.Coins, 0) << canonical;
    EXPECT_GT(second.Score, 0);
}

// A log condition sees the facts from its anchor's first frame on, not those of the states before.
TEST(MainRoad, ALogConditionSeesOnlyTheFactsFromItsAnchorOn) {
    zarn::testing::TempFolder folder;
    const auto script = folder.path() / "script";
    std::ofstream(script) << "start +0 wait state Home within 10\n"
                             "Home +0 wait log shown ScreenMain within 1\n"
                             "Home +0 expect log state Home\n"
                             "Home +1 expect log state None\n";
    const zarn::testing::DasherResult r = zarn::testing::RunDasher(
        zarn::testing::kAnswerConsent + ("--script " + script.string()) +
        " --seed 7 --network none --content " ZARN_SOURCE_DIR "/content --data " + (folder.path() / "data").string());
    EXPECT_NE(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("step at line 4 \"Home +1 expect log state None\" did not hold"), std::string::npos)
        << r.output;
}

// A road that cannot go on ends non-zero within the bound of the step that waited, naming it.
TEST(MainRoad, ABrokenRoadFailsWithinItsBoundNamingTheStepThatWaited) {
    using Json = nlohmann::json;
    auto edit = [](const std::filesystem::path& file, const std::function<void(Json&)>& change) {
        Json assets = Json::parse(zarn::testing::ReadFile(file));
        for (Json& asset : assets) change(asset);
        std::ofstream(file, std::ios::trunc) << assets.dump(2);
    };
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> breakIt;
        const char* step;
    } cases[] = {
        {"the intro without its ChangeState(Run) signal",
         [&](const std::filesystem::path& content) {
             edit(content / "catalog/game/configs/timelines.json", [](Json& asset) {
                 if (asset["name"] != "StartRun") return;
                 for (Json& track : asset["data"]["tracks"])
                     if (track["$type"] == "SignalTrack") track["markers"] = Json::array();
             });
         },
         "\"Home +60 wait state Run within 5\" did not hold within its bound"},
        {"the wipe without its events",
         [&](const std::filesystem::path& content) {
             edit(content / "catalog/game/ui/screen_transition.json", [](Json& asset) {
                 if (asset["type"] == "AnimationClip") asset["data"]["events"] = Json::array();
             });
         },
         "\"start +105 wait state Home within 10\" did not hold within its bound"},
        {"a missing screen",
         [](const std::filesystem::path& content) {
             std::filesystem::remove(content / "catalog/game/ui/screen_run_over.json");
         },
         "\"Home +60 wait state Run within 5\" was still waiting"},
    };
    for (const auto& c : cases) {
        zarn::testing::TempFolder folder;
        const auto content = folder.path() / "content";
        std::filesystem::copy(ZARN_SOURCE_DIR "/content", content, std::filesystem::copy_options::recursive);
        c.breakIt(content);
        const zarn::testing::DasherResult r = zarn::testing::RunDasher(
            std::string("--script ") + zarn::testing::kMainRoadScript + " --seed 7 --network none --content " +
            content.string() + " --data " + (folder.path() / "data").string());
        EXPECT_NE(r.exit_code, 0) << c.name << "\n" << r.output;
        EXPECT_NE(r.output.find(c.step), std::string::npos) << c.name << "\n" << r.output;
    }
}

}  // namespace
}  // namespace zarn::tubeway2
