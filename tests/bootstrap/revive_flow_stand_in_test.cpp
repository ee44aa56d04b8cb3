// A death through the revive offer to a revive or to the end of the run, with the death systems,
// the timeline requests and the stand-in for the revive screen and timelines.
#include "bootstrap/revive_flow_stand_in.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bootstrap/model/end_run_position_event.hpp"
#include "bootstrap/model/game_component.hpp"
#include "bootstrap/model/state_change_event.hpp"
#include "core/event/event_component.hpp"
#include "core/log/log.hpp"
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
#include "player/model/movement/states/stumbling.hpp"
#include "presentation/model/events/destroy_timeline_event.hpp"
#include "presentation/model/events/timeline_event.hpp"
#include "ui/model/events/revive_event.hpp"

namespace zarn::tubeway2 {
namespace {

using Timelines = common::DataTags::Timelines;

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

// Holds two system groups over one world and one shared data. The run group pushes timeline
// requests, and the early group, which runs first in a frame, answers them in the next frame. A
// death and the answer to its offer are therefore always one Frame apart. Build must come before
// FatalHit and Frame, since it fills the groups and creates the player.
class ReviveFlowTest : public ::testing::Test {
public:
    void Build(bool wantsRevive) {
        // The config is filled before the systems are made, so the values hold whether a system
        // keeps its address or a copy.
        revive.Price = 2;
        revive.RevivesAllowed = 1;
        shared.Profile = profileService.PlayerProfile();
        // Three banked keys cover the price of 2 even without a key from the run. The unaffordable
        // case lowers this after Build.
        shared.Profile->SetKeys(3);
        early->add(std::make_shared<TimelineRequestStandInSystem>(offer, &revive, wantsRevive));
        // The systems run in the order they are added, so an event pushed by one can be read by a
        // later one in the same pass. That is how a death and the request for its timeline show up
        // in the same frame.
        run->add(std::make_shared<PlayerDeathSystem>(movement, revive, nullptr, false, nullptr));
        run->add(std::make_shared<ReviveSystem>());
        run->add(std::make_shared<RunOverSystem>(Timelines::EndRun, Timelines::RunTerminated));
        run->add(std::make_shared<RevivePromptSystem>(Timelines::RevivePrompt));
        run->add(std::make_shared<ReviveOfferStandInSystem>(offer, &profileService));
        run->add(std::make_shared<ReviveClearSystem>());
        for (plat::ecs::Systems* group : {early.get(), run.get()}) {
            group->inject();
            group->init();
        }
        player = world.new_entity();
        world.pool<Player>().add(player);
        world.pool<Position>().add(player) = Position{3.0f, 0.0f, 200.0f};
        world.pool<Speed>().add(player);
    }
    // Puts the player in the state a fatal hit leaves. Recoverable is true on each call, so when a
    // later death offers no revive, the reason is the number of revives used and not the kind of
    // hit.
    void FatalHit() {
        world.pool<Dying>().add(player).Recoverable = true;
        world.pool<Stumbling>().add(player);
    }
    FrameEvents Frame() {
        shared.Time.Delta = 1.0f / 60.0f;
        early->run();
        FrameEvents out;
        // Read between the two groups: the early group adds Reviving, and it is gone again when
        // the run group's pass ends, so a look after the pass would miss it.
        out.reviving = world.pool<Reviving>().has(player);
        run->run();
        for (const DeathEvent& e : shared.Events.All<DeathEvent>()) out.deaths.push_back(e);
        for (const DespawnEvent& e : shared.Events.All<DespawnEvent>()) out.despawns.push_back(e);
        for (const ReviveEvent& e : shared.Events.All<ReviveEvent>()) out.revives.push_back(e);
        for (const StateChangeEvent& e : shared.Events.All<StateChangeEvent>()) out.stateChanges.push_back(e.NextState);
        for (const TimelineEvent& e : shared.TimelineEvents.All<TimelineEvent>()) out.timelineRequests.push_back(e.Tag);
        for (const DestroyTimelineEvent& e : shared.TimelineEvents.All<DestroyTimelineEvent>())
            out.timelineDestroys.push_back(e.DataTag);
        // Only the gameplay bus is emptied here. Timeline requests from the run group have to stay
        // on their own bus, because the early group reads them at the start of the next frame.
        shared.Events.ResetAll();
        return out;
    }
    // The argument serves only to name the component type, as in Has(Dying{}); its value is
    // ignored.
    bool Has(auto tag) { return world.pool<decltype(tag)>().has(player); }

    PlayerMovementConfig movement;
    ReviveConfig revive;
    // The storage is declared before the profile service that takes it, and the world and shared
    // data before the groups that refer to them. Members are built in this order and destroyed in
    // reverse.
    std::shared_ptr<MemoryProfileStorage> storage = std::make_shared<MemoryProfileStorage>();
    ProfileService profileService{common::Log::Null(), storage};
    std::shared_ptr<ReviveOfferStandIn> offer = std::make_shared<ReviveOfferStandIn>();
    plat::ecs::World world;
    SharedData shared;
    std::unique_ptr<plat::ecs::Systems> early = std::make_unique<plat::ecs::Systems>(world, &shared);
    std::unique_ptr<plat::ecs::Systems> run = std::make_unique<plat::ecs::Systems>(world, &shared);
    plat::ecs::Entity player = plat::ecs::kNoEntity;
};

TEST_F(ReviveFlowTest, AnAcceptedReviveClearsTheTrackAheadAndTheNextDeathEndsTheRun) {
    Build(true);
    // The price of 2 takes this one key first and then one of the three banked keys, which leaves
    // 2 in the profile.
    shared.Run->Keys = 1;
    shared.Run->Score = 900;
    FatalHit();
    FrameEvents death = Frame();
    ASSERT_EQ(death.deaths.size(), 1u);
    EXPECT_TRUE(death.deaths[0].CanRevive);
    EXPECT_EQ(death.timelineRequests, std::vector<common::DataTag>{Timelines::RevivePrompt});
    EXPECT_EQ(storage->Read().IncompleteRun.Score, 900) << "the run is kept and written when the revive is offered";

    // The whole acceptance falls into this one frame: the early group answers the offer, and the
    // run group's pass then takes the payment, clears the track and lifts the player out of Dying
    // and Stumbling.
    FrameEvents revived = Frame();
    EXPECT_TRUE(revived.reviving) << "added before the run group's pass";
    ASSERT_EQ(revived.revives.size(), 1u);
    EXPECT_TRUE(revived.revives[0].Revived);
    EXPECT_EQ(revived.revives[0].Price, 2);
    EXPECT_EQ(shared.Run->RevivedTimes, 1);
    EXPECT_EQ(shared.Profile->Keys(), 2) << "the run's key first, then one banked";
    ASSERT_EQ(revived.despawns.size(), 1u);
    EXPECT_FALSE(revived.despawns[0].Root);
    EXPECT_EQ(revived.despawns[0].Position, plat::Vec3(3.0f, 0.0f, 200.0f));
    EXPECT_FALSE(Has(Dying{}));
    EXPECT_FALSE(Has(Stumbling{}));
    EXPECT_FALSE(Has(Reviving{})) << "Reviving lasts one pass";
    EXPECT_EQ(revived.timelineDestroys, std::vector<common::DataTag>{Timelines::ReviveToRun});
    EXPECT_TRUE(revived.stateChanges.empty());

    // A frame without a new hit shows that the revive leaves nothing behind that would clear the
    // track again or change the state.
    FrameEvents running = Frame();
    EXPECT_TRUE(running.despawns.empty());
    EXPECT_TRUE(running.stateChanges.empty());

    FatalHit();
    FrameEvents second = Frame();
    ASSERT_EQ(second.deaths.size(), 1u);
    // One revive has been used and one is allowed, so the offer is closed although the hit is
    // recoverable and the player could be asked again.
    EXPECT_FALSE(second.deaths[0].CanRevive) << "RevivesAllowed 1";
    EXPECT_EQ(second.timelineRequests, std::vector<common::DataTag>{Timelines::EndRun});
    // The request for EndRun is read by the early group of the following frame. The fixture passes
    // no timing, so RunOver comes in that same pass.
    EXPECT_EQ(Frame().stateChanges, std::vector<GameState>{GameState::RunOver});
}

// Declined (not wanted, or too few keys): nothing is paid and the run ends.
void ExpectTheRunEnds(ReviveFlowTest& t) {
    t.FatalHit();
    // This frame only makes the offer. The answer is in the next one, which is the one examined.
    t.Frame();
    FrameEvents answer = t.Frame();
    ASSERT_EQ(answer.revives.size(), 1u);
    EXPECT_FALSE(answer.revives[0].Revived);
    EXPECT_EQ(answer.stateChanges, std::vector<GameState>{GameState::RunOver});
    EXPECT_FALSE(answer.reviving);
    EXPECT_EQ(t.shared.Run->RevivedTimes, 0);
    // Without a revive the player stays in Dying; a refusal must not lift that state.
    EXPECT_TRUE(t.Has(Dying{}));
}

TEST_F(ReviveFlowTest, ADeclinedReviveEndsTheRun) {
    Build(false);
    ExpectTheRunEnds(*this);
    EXPECT_EQ(shared.Profile->Keys(), 3);
}

TEST_F(ReviveFlowTest, AnUnaffordableReviveEndsTheRun) {
    Build(true);
    // The player wants the revive here, but one key does not cover the price of 2. The key must
    // still be there afterwards, so there is no part payment.
    shared.Profile->SetKeys(1);
    ExpectTheRunEnds(*this);
    EXPECT_EQ(shared.Profile->Keys(), 1);
}

// Both systems see the same DeathEvent, and just one of them may answer it. Termination outweighs
// the offer: with canRevive and terminated both true, the only request is RunTerminated. Comparing
// the whole list also catches a second request.
TEST(DeathTimelineRequests, EachDeathAsksForItsTimeline) {
    struct Case {
        bool canRevive, terminated;
        std::vector<common::DataTag> expected;
    };
    const std::vector<Case> cases = {
        {true, false, {Timelines::RevivePrompt}},
        {false, false, {Timelines::EndRun}},
        {true, true, {Timelines::RunTerminated}},
        {false, true, {Timelines::RunTerminated}},
    };
    for (const Case& c : cases) {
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

TEST(TimelineSignals, TheEndOfAFinishedRunPlacesPlayerAndGuardForTheCatch) {
    struct Case {
        common::DataTag timeline;
        int positionEvents;
    };
    // The placement belongs to the two timelines that finish a run with the catch. A terminated
    // run has no catch, and ReviveToRun goes back to play, so both expect 0.
    const Case cases[] = {{Timelines::EndRun, 1},
                          {Timelines::ReviveToEndRun, 1},
                          {Timelines::RunTerminated, 0},
                          {Timelines::ReviveToRun, 0}};
    for (const Case& c : cases) {
        plat::ecs::World world;
        SharedData shared;
        plat::ecs::Systems early(world, &shared);
        early.add(
            std::make_shared<TimelineRequestStandInSystem>(std::make_shared<ReviveOfferStandIn>(), nullptr, false));
        early.inject();
        early.init();
        const plat::ecs::Entity game = world.new_entity();
        world.pool<GameComponent>().add(game);
        // The placement arrives in this event buffer on the game's entity and not on the shared
        // event bus, so the entity must exist before the group runs.
        auto& buffer = world.pool<common::event::EventComponent<EndRunPositionEvent>>().add(game);
        shared.TimelineEvents.Push(TimelineEvent::ForTag(c.timeline));
        early.run();
        EXPECT_EQ(buffer.Count(), c.positionEvents) << "timeline " << c.timeline;
    }
}

TEST(TimelineSignals, TheEndOfRunTimelinePlaysTheCatchThenPlacesThenEndsTheRun) {
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems early(world, &shared);
    // The timing puts the placement at 0.5 s and the end of the run at 1.0 s, both measured from
    // the start of the timeline.
    early.add(std::make_shared<TimelineRequestStandInSystem>(std::make_shared<ReviveOfferStandIn>(), nullptr, false,
                                                             EndRunStandInTiming{0.5f, 1.0f}));
    early.inject();
    early.init();
    const plat::ecs::Entity game = world.new_entity();
    auto& buffer = world.pool<common::event::EventComponent<EndRunPositionEvent>>().add(game);
    shared.TimelineEvents.Push(TimelineEvent::ForTag(Timelines::EndRun));
    shared.Time.Delta = 0.25f;
    // Frame by frame: how many placements so far, and whether RunOver was asked for.
    std::vector<std::pair<int, bool>> frames;
    // The pass that reads the request counts as 0 s, so with frames of 0.25 s the third pass is at
    // 0.5 s and places, and the fifth is at 1.0 s and asks for RunOver. The sixth asks for nothing
    // more.
    for (int i = 0; i < 6; ++i) {
        early.run();
        frames.emplace_back(buffer.Count(), shared.Events.All<StateChangeEvent>().Count() > 0);
        // The bus is emptied after each frame, so the flag speaks for that frame alone, while the
        // buffer is left as it is and its count adds up.
        shared.Events.ResetAll();
        // If this second request restarted the timeline, the next pass would be 0 s again and the
        // placement would slip from the third frame to the fifth.
        if (i == 1) shared.TimelineEvents.Push(TimelineEvent::ForTag(Timelines::EndRun));  // asked again: plays on
    }
    const std::vector<std::pair<int, bool>> expected = {{0, false}, {0, false}, {1, false},
                                                        {1, false}, {1, true},  {1, false}};
    EXPECT_EQ(frames, expected);

    shared.TimelineEvents.Push(TimelineEvent::ForTag(Timelines::RunTerminated));
    early.run();
    EXPECT_EQ(shared.Events.All<StateChangeEvent>().Count(), 1) << "a terminated run ends at once";
    EXPECT_EQ(buffer.Count(), 1) << "without the catch's placement";
}

}  // namespace
}  // namespace zarn::tubeway2
