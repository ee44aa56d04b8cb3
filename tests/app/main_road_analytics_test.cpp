// The analytics events the main road leaves on disk: both games in the order they were played.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_road_support.hpp"
#include "support/logged_analytics_events.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

using Json = nlohmann::ordered_json;

// The events of those names, in the log's order.
std::vector<Json> Named(const std::vector<Json>& events, const std::vector<std::string>& names) {
    // Matches whole names and keeps the order of events, whatever the order of names. An event
    // without a name reads as "" and is left out unless "" is asked for.
    std::vector<Json> out;
    for (const Json& e : events)
        if (std::find(names.begin(), names.end(), e.value("event_name", "")) != names.end()) out.push_back(e);
    return out;
}

// "<name> <key>=<value> ..." with the custom keys asked for, as the log holds them.
std::string Line(const Json& event, const std::vector<std::string>& keys) {
    // The keys follow the caller's order, and one the event lacks is skipped, so a single key list
    // serves several kinds of event. The event must have a "custom" object, as operator[] on a
    // const Json cannot add one. dump() writes JSON, so a string keeps its quotes while a number
    // or boolean stands bare.
    std::string line = event.value("event_name", "");
    for (const std::string& key : keys)
        if (event["custom"].contains(key)) line += " " + key + "=" + event["custom"][key].dump();
    return line;
}

// Plays the road into a temporary folder, then reads the events back from its data folder and
// compares them as two lists: the games' own events with their numbers, and the first-time steps
// placed between game starts and finishes.
TEST(MainRoad, TheEventLogHoldsBothGamesInTheOrderTheyWerePlayed) {
    zarn::testing::TempFolder folder;
    const zarn::testing::DasherResult r = zarn::testing::PlayMainRoad(folder.path(), 60);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    // A different hash fails the test but does not stop it, so the event lists are still compared.
    EXPECT_EQ(zarn::testing::LogHash(r.output), zarn::testing::kMainRoadHash) << "the road holds:\n" << r.output;
    const std::vector<Json> events = zarn::testing::LoggedAnalyticsEvents(folder.path() / "data");

    std::vector<std::string> games;
    for (const Json& e :
         Named(events, {"game_start", "run_finish", "revive_req", "revive_resp", "game_continue", "game_finish"}))
        games.push_back(Line(e, {"game_no", "run_no", "revived", "rev_choice", "revives", "avg_fps"}));
    // The list ends with the second game's start, so a finish logged for that game would fail
    // here. The revive_resp line is a raw string because of the quotes dump() leaves around
    // "keys".
    EXPECT_EQ(games, (std::vector<std::string>{
                         "game_start game_no=1 run_no=1",
                         "run_finish game_no=1 run_no=2",
                         "revive_req game_no=1 run_no=1",
                         R"(revive_resp game_no=1 run_no=1 revived=true rev_choice="keys")",
                         "game_continue game_no=1 run_no=1",
                         "run_finish game_no=1 run_no=3",
                         "game_finish game_no=1 revives=1 avg_fps=60",
                         "game_start game_no=2 run_no=1",
                     }));

    // The first-time steps among them: each in its game.
    std::vector<std::string> flow;
    for (const Json& e : Named(events, {"game_start", "game_finish", "app_step"})) {
        // Game events go in by name and steps as type/sub_type. A step without a sub_type keeps
        // the slash, as in "second_run_started/", and first_launch steps are dropped.
        if (e["event_name"] != "app_step") flow.push_back(e["event_name"]);
        else if (e["custom"].value("type", "") != "first_launch")
            flow.push_back(e["custom"].value("type", "") + "/" + e["custom"].value("sub_type", ""));
    }
    // The consent screens' steps come first, as the road answers them before home.
    EXPECT_EQ(flow, (std::vector<std::string>{
                        "age_gate/enter_age_presented", "age_gate/age_set", "age_gate/age_ok_tapped",
                        "data_handling/data_handling_loading", "data_handling/data_handling_presented",
                        "data_handling/data_handling_ok_tapped", "advertising_consent/ad_consent_loading",
                        "advertising_consent/ad_consent_presented", "advertising_consent/ad_consent_responded",
                        "home_screen_first_time/", "game_start", "core_navigation_tutorial/first_run_started",
                        "game_finish", "game_start", "second_run_started/"}));
}

}  // namespace
}  // namespace zarn::tubeway2
