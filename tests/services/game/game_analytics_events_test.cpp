// The game's analytics events as they leave their posters: the custom object of each, byte for
// byte, and its record kind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/errors.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/sys/json_writer.hpp"
#include "player/death/player_death_system.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/configs/revive_config.hpp"
#include "player/model/events/death_event.hpp"
#include "services/analytics/in_run_analytics_system.hpp"
#include "services/analytics/parameter_json.hpp"
#include "services/model/analytics_generated_constants.hpp"
#include "services/model/analytics_post_event_helper.hpp"
#include "support/recording_analytics_poster.hpp"
#include "ui/model/events/revive_event.hpp"

namespace zarn::tubeway2 {
namespace {

using Kind = AnalyticsRecordKind;
using zarn::testing::RecordingAnalyticsPoster;

// Keys come out in the order the map holds them, so a comparison with this text checks the order
// of the keys as well as their values.
std::string Json(const analytics::ParameterMap& parameters) {
    plat::sys::JsonWriter writer;
    analytics::ParameterJson::Write(writer, parameters);
    return writer.take();
}

// One run state: the death flow and the in-run analytics over one profile and run.
class RunWorld {
public:
    // The run count is set before init because entering the state already posts a step that
    // depends on it: with 0 finished runs, first_run_started is posted from within this
    // constructor. Events number the game one higher than this count, so 4 finished runs give
    // game_no 5.
    explicit RunWorld(std::int32_t profileRuns = 0) {
        revive.RevivesAllowed = 1;
        revive.Price = 3;
        shared.Profile->SetRuns(profileRuns);
        // The death system is added ahead of the analytics system, so a death it reports is there
        // for the analytics in the same frame.
        group.add(std::make_shared<PlayerDeathSystem>(movement, revive, nullptr, false));
        group.add(std::make_shared<InRunAnalyticsSystem>(revive));
        group.inject();
        group.init();
        player = world.new_entity();
        world.pool<Player>().add(player);
        world.pool<Speed>().add(player).Actual = 12.5f;
    }
    // Marks the player as dying; the death is worked out by the next Frame, not here. A second
    // call for the same player needs the component deleted first.
    void Die() { world.pool<Dying>().add(player).Recoverable = false; }
    void Frame() {
        // Events live for one frame: without this reset, the last frame's death or answer would be
        // handled again.
        shared.Events.ResetAll();
        shared.Time.Delta = 1.0f / 60.0f;
        group.run();
    }
    // The answer of the revive screen, and what the revive flow counts on an accepted one.
    void Answer(bool revived) {
        shared.Events.ResetAll();
        // Counted before the event is pushed, since the posted run_no reads the count: an accepted
        // first revive reports run_no 1, a declined one leaves the count at 0 and reports 0.
        if (revived) shared.Run->RevivedTimes += 1;
        shared.Events.Push(ReviveEvent{revived, revive.Price});
        group.run();
    }

    PlayerMovementConfig movement;
    ReviveConfig revive;
    plat::ecs::World world;
    SharedData shared;
    // Initialized from world and shared, so it has to be declared after them; being later than the
    // configs too, it is also destroyed before them.
    plat::ecs::Systems group{world, &shared};
    plat::ecs::Entity player = plat::ecs::kNoEntity;
};

// One row of the table: an action that posts, and the complete list of events it must leave in the
// recorder.
struct PosterCase {
    const char* name;
    std::function<void(zarn::testing::RecordingAnalyticsPoster&)> post;  // leaves the events to check
    std::vector<std::string> events;                                     // "<name> <kind> <json>"
};

std::string Describe(const RecordingAnalyticsPoster::Posted& e) {
    // Every kind other than WithDeviceData reads as "plain".
    return e.Name + (e.Kind == Kind::WithDeviceData ? " device " : " plain ") + Json(e.Parameters);
}

TEST(GameAnalyticsEvents, EveryPosterSendsItsKeysInOrderWithTheirValuesAndRecordKind) {
    const PosterCase cases[] = {
        {"the account item's first launch",
         [](RecordingAnalyticsPoster&) {
             AppStepParameters p;
             p.Type("first_launch");
             AnalyticsPostEventHelper::PostAppStepEvent(p);
         },
         {R"(app_step device {"type":"first_launch"})"}},
        {"a warning carries device data",
         [](RecordingAnalyticsPoster&) {
             WarningParameters p;
             p.Type("memory");
             p.SubType("low");
             p.Value(0.5f);
             AnalyticsPostEventHelper::PostWarningEvent(p);
         },
         {R"(warning device {"type":"memory","sub_type":"low","value":0.5})"}},
        {"a new profile's first run",
         [](RecordingAnalyticsPoster&) { RunWorld run(0); },
         {R"(app_step device {"type":"core_navigation_tutorial","sub_type":"first_run_started","step_no":1,"steps":10,"total_ms":0})"}},
        {"the first death of a game, offered a revive, and the accepted revive",
         [](RecordingAnalyticsPoster& poster) {
             RunWorld run(4);
             // Drops whatever entering the state has posted, so the expected list begins with the
             // death.
             poster.Events.clear();
             run.shared.Run->Score = 1234;
             run.shared.Run->DistanceRan = 800;
             run.shared.Run->HoverboardHits = 1;
             // Exact halves go to the even neighbor, so 2.5 is sent as 2, while 3.5 below is sent
             // as 4.
             run.shared.Run->HoverboardTime = 2.5f;  // halves to even: 2
             run.shared.Run->RunTime = 3.5f;         // 4
             run.shared.Run->AnalyticsPickedUpItems["coin"] = 40;
             run.shared.Run->AnalyticsPickedUpItems["key"] = 1;
             run.Die();
             // This frame posts run_finish and then revive_req; the accepted answer after it adds
             // revive_resp and game_continue.
             run.Frame();
             run.Answer(true);
         },
         {R"(run_finish plain {"itm_collected":{"coin":40,"key":1},"hoverboard_hits":1,"hoverboard_time":2,"chunk_id":"","position":800,"character":"","character_lvl":1,"score":1234,"run_no":2,"game_no":5,"run_speed":12.5,"itm_used":{},"stumbles":0,"end_reason":"","active_features":[],"location":"","run_time":4})",
          R"(revive_req plain {"game_no":5,"run_no":1,"item_name":"keys","price":3,"location":null,"itm_offered":null,"ad_available":false,"rev_timeout":0})",
          R"(revive_resp plain {"game_no":5,"run_no":1,"revived":true,"item_name":"keys","price":3,"rev_choice":"keys","location":null,"itm_offered":null,"ad_available":false})",
          R"(game_continue plain {"game_no":5,"run_no":1,"location":null,"active_features":null})"}},
        {"a declined revive",
         [](RecordingAnalyticsPoster& poster) {
             RunWorld run(4);
             poster.Events.clear();
             // No revive is counted and the game does not go on, so revive_resp with the choice
             // "no" stands alone, without a game_continue.
             run.Answer(false);
         },
         {R"(revive_resp plain {"game_no":5,"run_no":0,"revived":false,"item_name":"keys","price":3,"rev_choice":"no","location":null,"itm_offered":null,"ad_available":false})"}},
        {"the profile takes a finished game",
         [](RecordingAnalyticsPoster&) {
             PlayerProfile profile;
             // Two finished games make the one reported here number 3.
             profile.SetRuns(2);
             RunData run;
             run.Score = 900;
             run.RevivedTimes = 1;
             run.AverageFPS = 59.5f;  // 60
             run.Time = 42.5f;        // 42
             // The second argument tells whether the run has finished; only this call posts, as
             // the single expected event shows.
             profile.UpdateFromRun(run, true);
             profile.UpdateFromRun(run, false);  // a saved unfinished run posts nothing
         },
         {R"(game_finish plain {"revives":1,"game_no":3,"score":900,"active_features":[],"location":"","avg_fps":60,"game_time":42})"}},
    };
    for (const PosterCase& c : cases) {
        // A new recorder for each case, bound before the action runs, because some actions post
        // while they build their RunWorld.
        zarn::testing::ScopedRecordingPoster poster;
        c.post(*poster);
        std::vector<std::string> posted;
        for (const RecordingAnalyticsPoster::Posted& e : poster->Events) posted.push_back(Describe(e));
        // Compares the whole list, so a surplus event or a changed order fails as well as a wrong
        // value.
        EXPECT_EQ(posted, c.events) << c.name;
    }
}

TEST(GameAnalyticsEvents, ASecondDeathOfTheGameCountsOnFromTheRevive) {
    zarn::testing::ScopedRecordingPoster poster;
    RunWorld run(0);
    // Changed after the systems were built: with the constructor's single revive, the second death
    // would have none left to offer.
    run.revive.RevivesAllowed = 2;
    run.Die();
    run.Frame();
    run.Answer(true);
    // The player still carries the component from the first death, and it must be gone before Die
    // can add it again.
    run.world.pool<Dying>().del(run.player);
    run.Die();
    run.Frame();
    std::vector<std::pair<std::string, std::int32_t>> runNumbers;
    // Events without a run_no are passed over, among them the first_run_started step that this new
    // profile posts on entering.
    for (const RecordingAnalyticsPoster::Posted& e : poster->Events)
        if (const analytics::ParameterValue* no = e.Parameters.Find("run_no"))
            runNumbers.emplace_back(e.Name, std::get<std::int32_t>(*no));
    // The numbers follow the count of revives taken. At 0 revives run_finish has 2 and revive_req
    // has 1; the accepted answer raises the count to 1, which revive_resp and game_continue
    // report; the second death then gives 3 and 2.
    EXPECT_EQ(runNumbers, (std::vector<std::pair<std::string, std::int32_t>>{{"run_finish", 2},
                                                                             {"revive_req", 1},
                                                                             {"revive_resp", 1},
                                                                             {"game_continue", 1},
                                                                             {"run_finish", 3},
                                                                             {"revive_req", 2}}));
}

TEST(GameAnalyticsEvents, ASetKeepsEachKeyAtItsFirstPositionWithItsLastValue) {
    zarn::testing::ScopedRecordingPoster poster;
    GameStartParameters p;
    // Location is set three times around GameNo. It keeps its place ahead of game_no, although its
    // last value, the null, came after the first GameNo.
    p.Location("menu");
    p.GameNo(1);
    p.Location("home");
    p.Location(std::nullopt);
    p.GameNo(2);
    AnalyticsPostEventHelper::PostGameStartEvent(p);
    AnalyticsPostEventHelper::PostCharacterClaimedEvent(CharacterClaimedParameters{});
    ASSERT_EQ(poster->Events.size(), 2u);
    EXPECT_EQ(Describe(poster->Events[0]), R"(game_start plain {"location":null,"game_no":2})");
    EXPECT_EQ(Describe(poster->Events[1]), "character_claimed plain {}") << "no key set: an empty object";
    EXPECT_EQ(poster->Events[0].Shared, p.SharedParameters()) << "the record takes the set's map itself";
}

TEST(GameAnalyticsEvents, GettersReadWhatWasSetAndFailForAKeyNeverSetOrOfAnotherType) {
    RunFinishParameters p;
    // A key never set throws, even for Location, whose getter can return an empty optional; the
    // empty optional is kept for a null that was set explicitly.
    EXPECT_THROW(p.Score(), plat::KeyNotFoundException);
    EXPECT_THROW(p.Location(), plat::KeyNotFoundException);
    p.Score(7);
    p.RunSpeed(1.5f);
    p.Location(std::nullopt);
    p.ItmUsed(analytics::IntMap{{"magnet", 2}});
    EXPECT_EQ(p.Score(), 7);
    EXPECT_EQ(p.RunSpeed(), 1.5f);
    EXPECT_EQ(p.Location(), std::nullopt) << "an explicit null is kept";
    EXPECT_EQ(p.ItmUsed(), (analytics::IntMap{{"magnet", 2}}));

    // SetParameter takes a value of whatever type for a key, past the typed setters, so a mismatch
    // comes to light only when the typed getter reads it.
    p.SetParameter(AnalyticsGeneratedConstants::Position, std::string("far"));
    p.SetParameter(AnalyticsGeneratedConstants::ChunkId, std::int32_t{3});
    p.SetParameter(AnalyticsGeneratedConstants::RunTime, analytics::ParameterValue());
    EXPECT_THROW(p.Position(), analytics::InvalidCastException);
    EXPECT_THROW(p.ChunkId(), analytics::InvalidCastException);
    // Location accepts a null because its getter returns an optional; RunTime has no such way to
    // express one, so the same null counts as a wrong type.
    EXPECT_THROW(p.RunTime(), analytics::InvalidCastException) << "a number is never null";
}

TEST(GameAnalyticsEvents, TheCommonSetGoesThroughThePosterWithTheProjectKeys) {
    zarn::testing::ScopedRecordingPoster poster;
    ProjectCommonGroupParameters common;
    common.ProfileId("p-1");
    common.NetPing(35);
    common.MaxLevel(4);
    AnalyticsPostEventHelper::SetEventsCommonParams(common);
    // Common parameters are recorded in a list of their own and not among the events.
    ASSERT_EQ(poster->CommonSets.size(), 1u);
    EXPECT_EQ(Json(poster->CommonSets[0]), R"({"profile_id":"p-1","net_ping":35,"max_level":4})");
    EXPECT_EQ(common.NetPing(), 35);
}

TEST(GameAnalyticsEvents, WithoutABoundPosterEventsAreDropped) {
    // The bound poster is shared by the whole process, so the previous one is kept here and put
    // back at the end for the tests that follow.
    const auto previous = AnalyticsPostEventHelper::SetPoster(nullptr);
    // Unbinding does not leave a null behind: something that accepts events and drops them takes
    // the place, so callers need no check.
    EXPECT_NE(AnalyticsPostEventHelper::Poster(), nullptr);
    EXPECT_NO_THROW(AnalyticsPostEventHelper::PostRunFinishEvent(RunFinishParameters{}));
    AnalyticsPostEventHelper::SetPoster(previous);
}

}  // namespace
}  // namespace zarn::tubeway2
