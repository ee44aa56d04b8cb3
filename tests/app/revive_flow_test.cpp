// A death through the revive offer to a revive or to the end of the run, with the death systems,
// the timeline requests, the revive and run-over screens and the shipped timelines.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bootstrap/model/state_change_event.hpp"
#include "core/log/log.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "meta/model/profile/memory_profile_storage.hpp"
#include "meta/model/profile/profile_service.hpp"
#include "platform/ecs/systems.hpp"
#include "player/death/player_death_system.hpp"
#include "player/death/revive_clear_system.hpp"
#include "player/death/revive_prompt_system.hpp"
#include "player/death/revive_system.hpp"
#include "player/death/run_over_system.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/configs/revive_config.hpp"
#include "player/model/events/death_event.hpp"
#include "player/model/events/despawn_event.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/states/dying.hpp"
#include "player/model/movement/states/reviving.hpp"
#include "player/model/movement/states/stumbling.hpp"
#include "presentation/model/configs/timeline_config.hpp"
#include "presentation/model/events/destroy_timeline_event.hpp"
#include "presentation/model/events/timeline_event.hpp"
#include "presentation/timeline/timeline_system.hpp"
#include "shipped_content_options.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/model/events/revive_event.hpp"
#include "ui/screens/screen_revive_system.hpp"
#include "ui/screens/screen_run_over_system.hpp"

namespace zarn::tubeway2 {
namespace {

using Timelines = common::DataTags::Timelines;

// Drives a player's death frame by frame and checks what the death, revive and screen systems
// answer: events, timeline requests, keys paid and the state change that ends the run. The fixture
// wires three system groups over one world and one SharedData; Build has to run first, then
// FatalHit starts a death and each Frame passes the groups in order and returns what they left on
// the buses. Button presses are made between two frames and their effects read from the next one.
// A table test at the end checks the timeline choice with only two systems.
constexpr float kFrame = 1.0f / 60.0f;

plat::testing::HarnessOptions Content() {
    plat::testing::HarnessOptions options = ShippedContentOptions();
    options.latency = plat::LoadLatency::immediate();
    return options;
}

// What one frame left on the buses, read before the runner clears the gameplay bus.
struct FrameEvents {
    std::vector<DeathEvent> deaths;
    std::vector<DespawnEvent> despawns;
    std::vector<ReviveEvent> revives;
    std::vector<GameState> stateChanges;
    std::vector<common::DataTag> timelineRequests;
    std::vector<common::DataTag> timelineDestroys;
    bool reviving = false;  // the player carried Reviving during the run group
};

class ReviveFlowTest : public ::testing::Test {
public:
    // Called from member initializers, before a test body runs. It returns a value, so it can only
    // use EXPECT: a failed load is reported here but does not stop the fixture.
    template <class T>
    plat::LoadHandle<T> Loaded(const char* guid) {
        auto handle = harness.catalog().load<T>(plat::AssetKey(guid));
        handle.wait_for_completion();
        EXPECT_TRUE(handle.succeeded()) << handle.error();
        return handle;
    }
    // The revive is answered through the screen's buttons: revive when wanted, else give up.
    void Build() {
        // The price and the limit are set before any system is handed the config. Price 2 against
        // 3 banked keys leaves the offer affordable even when the run has collected none.
        revive.Price = 2;
        revive.RevivesAllowed = 1;
        shared.Profile = profileService.PlayerProfile();
        shared.Profile->SetKeys(3);
        reviveScreen = std::make_shared<ScreenReviveSystem>(Views::Default(), screens.result()->ReviveScreen, &revive,
                                                            &profileService);
        early->add(std::make_shared<UISystem>());
        // The tests expect a death's timeline request in the same frame as the death, and Frame
        // empties the event bus at its end. The death system therefore goes in ahead of the
        // systems that answer its event.
        run->add(std::make_shared<PlayerDeathSystem>(movement, revive, nullptr, false));
        run->add(std::make_shared<ReviveSystem>());
        run->add(std::make_shared<RunOverSystem>(Timelines::EndRun, Timelines::RunTerminated));
        run->add(std::make_shared<RevivePromptSystem>(Timelines::RevivePrompt));
        run->add(runOverScreen);
        run->add(reviveScreen);
        run->add(std::make_shared<ReviveClearSystem>());
        timelines->add(std::make_shared<TimelineSystem>(config.result(), common::Logs::Default()));
        for (plat::ecs::Systems* group : {early.get(), run.get(), timelines.get()}) {
            group->inject();
            group->init();
        }
        // Both screens have to be loaded before a test presses a button on them. A failed ASSERT
        // here leaves only Build, not the calling test, which would go on with player still
        // kNoEntity.
        for (common::IEcsLoadSystem* screen : {static_cast<common::IEcsLoadSystem*>(runOverScreen.get()),
                                               static_cast<common::IEcsLoadSystem*>(reviveScreen.get())}) {
            auto load = screen->Load(*run);
            ASSERT_TRUE(harness.complete(load));
            ASSERT_EQ(load.exception(), nullptr) << plat::message_of(load.exception());
        }
        player = world.new_entity();
        world.pool<Player>().add(player);
        world.pool<Position>().add(player) = Position{3.0f, 0.0f, 200.0f};
        world.pool<Speed>().add(player);
    }
    void FatalHit() {
        world.pool<Dying>().add(player).Recoverable = true;
        world.pool<Stumbling>().add(player);
    }
    // The early group, the run group, then the timeline system's pass and the engine's frame,
    // in which the timelines' signals fire.
    FrameEvents Frame() {
        shared.Time.Delta = kFrame;
        early->run();
        FrameEvents out;
        // Sampled before the run group because that pass also removes Reviving; read afterwards it
        // would be false even in the frame that handled the revive.
        out.reviving = world.pool<Reviving>().has(player);
        run->run();
        // Copied before the timeline system's pass. Nothing in the fixture clears TimelineEvents,
        // yet the tests expect each frame's list to hold only that frame's requests.
        for (const TimelineEvent& e : shared.TimelineEvents.All<TimelineEvent>()) out.timelineRequests.push_back(e.Tag);
        for (const DestroyTimelineEvent& e : shared.TimelineEvents.All<DestroyTimelineEvent>())
            out.timelineDestroys.push_back(e.DataTag);
        timelines->run();
        harness.frame(kFrame);
        // Read after the engine's frame, so that a state change asked for by a timeline signal is
        // included, and before ResetAll, which would drop it.
        for (const DeathEvent& e : shared.Events.All<DeathEvent>()) out.deaths.push_back(e);
        for (const DespawnEvent& e : shared.Events.All<DespawnEvent>()) out.despawns.push_back(e);
        for (const ReviveEvent& e : shared.Events.All<ReviveEvent>()) out.revives.push_back(e);
        for (const StateChangeEvent& e : shared.Events.All<StateChangeEvent>()) out.stateChanges.push_back(e.NextState);
        shared.Events.ResetAll();
        return out;
    }
    // Frames until a state change; the seconds they took, and the changes asked for.
    std::pair<float, std::vector<GameState>> UntilStateChange(int maxFrames = 300) {
        // Counts from the first frame after the call: a change on the 120th gives 2 seconds. The
        // default limit is 300 frames, or 5 seconds; when it runs out, the empty list fails the
        // caller's comparison.
        for (int i = 1; i <= maxFrames; ++i)
            if (FrameEvents f = Frame(); !f.stateChanges.empty())
                return {static_cast<float>(i) * kFrame, f.stateChanges};
        return {0.0f, {}};
    }
    // Only the argument's type matters, as in Has(Dying{}); its value is ignored.
    bool Has(auto tag) { return world.pool<decltype(tag)>().has(player); }

    // Runs before the members are destroyed, while the run group still exists to be passed to the
    // screens. reviveScreen stays null unless Build ran, and a screen that was never loaded has
    // nothing to destroy.
    ~ReviveFlowTest() override {
        if (runOverScreen->Screen()) runOverScreen->destroy(*run);
        if (reviveScreen && reviveScreen->Screen()) reviveScreen->destroy(*run);
    }

    // Declaration order matters from here on: the harness comes first because the two handles load
    // through its catalog, runOverScreen reads the loaded screens, and the groups follow the world
    // and shared data they point to. Destruction runs the other way round.
    plat::testing::EngineHarness harness{Content()};
    plat::LoadHandle<TimelineConfig> config = Loaded<TimelineConfig>("2d3ab12acf4f4c4999d5265a52328e03");
    plat::LoadHandle<UIReferencesConfig> screens = Loaded<UIReferencesConfig>("6ecb7640dba440959fbcee21ead96fbf");
    PlayerMovementConfig movement;
    ReviveConfig revive;
    std::shared_ptr<MemoryProfileStorage> storage = std::make_shared<MemoryProfileStorage>();
    ProfileService profileService{common::Log::Null(), storage};
    std::shared_ptr<ScreenRunOverSystem> runOverScreen = std::make_shared<ScreenRunOverSystem>(
        common::Logs::Default(), Views::Default(), screens.result()->RunOverScreen);
    std::shared_ptr<ScreenReviveSystem> reviveScreen;
    plat::ecs::World world;
    SharedData shared;
    std::unique_ptr<plat::ecs::Systems> early = std::make_unique<plat::ecs::Systems>(world, &shared);
    std::unique_ptr<plat::ecs::Systems> run = std::make_unique<plat::ecs::Systems>(world, &shared);
    std::unique_ptr<plat::ecs::Systems> timelines = std::make_unique<plat::ecs::Systems>(world, &shared);
    plat::ecs::Entity player = plat::ecs::kNoEntity;
};

TEST_F(ReviveFlowTest, AnAcceptedReviveClearsTheTrackAheadAndTheNextDeathEndsTheRun) {
    Build();
    shared.Run->Keys = 1;
    shared.Run->Score = 900;
    FatalHit();
    FrameEvents death = Frame();
    ASSERT_EQ(death.deaths.size(), 1u);
    EXPECT_TRUE(death.deaths[0].CanRevive);
    EXPECT_EQ(death.timelineRequests, std::vector<common::DataTag>{Timelines::RevivePrompt});
    EXPECT_EQ(storage->Read().IncompleteRun.Score, 900) << "the run is kept and written when the revive is offered";
    ASSERT_TRUE(reviveScreen->Screen()->Active());

    reviveScreen->Screen()->OnRevive();
    FrameEvents answer = Frame();
    ASSERT_EQ(answer.revives.size(), 1u);
    EXPECT_TRUE(answer.revives[0].Revived);
    EXPECT_EQ(answer.revives[0].Price, 2);
    EXPECT_EQ(shared.Run->RevivedTimes, 1);
    // The price of 2 takes the run's single key and then 1 from the profile, so 3 banked keys
    // become 2.
    EXPECT_EQ(shared.Profile->Keys(), 2) << "the run's key first, then one banked";
    EXPECT_EQ(answer.timelineRequests, std::vector<common::DataTag>{Timelines::ReviveToRun});
    EXPECT_EQ(answer.timelineDestroys, std::vector<common::DataTag>{Timelines::RevivePrompt});
    // The revive timeline starts in this frame and its signal fires after the run group has
    // passed, so Reviving is first seen in the next frame.
    EXPECT_FALSE(answer.reviving);

    FrameEvents revived = Frame();
    EXPECT_TRUE(revived.reviving) << "the revive timeline's signal came between two passes of the run group";
    ASSERT_EQ(revived.despawns.size(), 1u);
    EXPECT_FALSE(revived.despawns[0].Root);
    EXPECT_EQ(revived.despawns[0].Position, plat::Vec3(3.0f, 0.0f, 200.0f));
    EXPECT_FALSE(Has(Dying{}));
    EXPECT_FALSE(Has(Stumbling{}));
    EXPECT_FALSE(Has(Reviving{})) << "Reviving lasts one pass";
    EXPECT_EQ(revived.timelineDestroys, std::vector<common::DataTag>{Timelines::ReviveToRun});
    EXPECT_TRUE(revived.stateChanges.empty());

    // One quiet frame shows that the track is cleared once, not on every pass after the revive.
    FrameEvents running = Frame();
    EXPECT_TRUE(running.despawns.empty());
    EXPECT_TRUE(running.stateChanges.empty());

    FatalHit();
    FrameEvents second = Frame();
    ASSERT_EQ(second.deaths.size(), 1u);
    EXPECT_FALSE(second.deaths[0].CanRevive) << "RevivesAllowed 1";
    EXPECT_EQ(second.timelineRequests, std::vector<common::DataTag>{Timelines::EndRun});
    // The count starts after the frame that asked for EndRun, so the change is due around the
    // 120th further frame, give or take two.
    const auto [seconds, changes] = UntilStateChange();
    EXPECT_EQ(changes, std::vector<GameState>{GameState::RunOver});
    EXPECT_NEAR(seconds, 2.0f, 2 * kFrame) << "after the catch";
}

// Given up: nothing is paid and the run ends.
void ExpectTheRunEnds(ReviveFlowTest& t) {
    // Expects Build to have run and no revive to have been used. The first Frame turns the hit
    // into an offer, which gives the quit button something to answer.
    t.FatalHit();
    t.Frame();
    t.reviveScreen->Screen()->OnQuit();
    FrameEvents answer = t.Frame();
    ASSERT_EQ(answer.revives.size(), 1u);
    EXPECT_FALSE(answer.revives[0].Revived);
    EXPECT_EQ(answer.timelineRequests, std::vector<common::DataTag>{Timelines::ReviveToEndRun});
    const auto [seconds, changes] = t.UntilStateChange();
    EXPECT_EQ(changes, std::vector<GameState>{GameState::RunOver});
    EXPECT_NEAR(seconds, 2.0f, 2 * kFrame);
    EXPECT_EQ(t.shared.Run->RevivedTimes, 0);
    // Giving up leaves the player dying; only an accepted revive takes Dying away.
    EXPECT_TRUE(t.Has(Dying{}));
}

TEST_F(ReviveFlowTest, GivingUpEndsTheRun) {
    Build();
    ExpectTheRunEnds(*this);
    // All 3 keys remain, so the price of 2 was not charged.
    EXPECT_EQ(shared.Profile->Keys(), 3);
    EXPECT_TRUE(runOverScreen->Screen()->Active());
}

TEST(DeathTimelineRequests, EachDeathAsksForItsTimeline) {
    struct Case {
        bool canRevive, terminated;
        std::vector<common::DataTag> expected;
    };
    // Termination outranks the offer: with both flags set, only RunTerminated is requested. The
    // lists are compared whole, so a second request from the other system would fail the case too.
    const std::vector<Case> cases = {
        {true, false, {Timelines::RevivePrompt}},
        {false, false, {Timelines::EndRun}},
        {true, true, {Timelines::RunTerminated}},
        {false, true, {Timelines::RunTerminated}},
    };
    for (const Case& c : cases) {
        // A new world and bus for each case keep one case's requests out of the next; no timeline
        // system runs here to consume them.
        plat::ecs::World world;
        SharedData shared;
        plat::ecs::Systems group(world, &shared);
        group.add(std::make_shared<RunOverSystem>(Timelines::EndRun, Timelines::RunTerminated));
        group.add(std::make_shared<RevivePromptSystem>(Timelines::RevivePrompt));
        group.inject();
        group.init();
        shared.Events.Push(DeathEvent{c.canRevive, c.terminated});
        group.run();
        std::vector<common::DataTag> requested;
        for (const TimelineEvent& e : shared.TimelineEvents.All<TimelineEvent>()) requested.push_back(e.Tag);
        EXPECT_EQ(requested, c.expected) << c.canRevive << c.terminated;
    }
}

}  // namespace
}  // namespace zarn::tubeway2
