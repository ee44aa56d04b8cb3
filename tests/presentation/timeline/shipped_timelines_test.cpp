// The shipped timelines on the timeline system: the intro from Home into the run and the
// run-ending timelines with the timing the guard's catch relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "bootstrap/model/end_run_position_event.hpp"
#include "bootstrap/model/shared_data.hpp"
#include "bootstrap/model/state_change_event.hpp"
#include "core/event/event_component.hpp"
#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "platform/anim/animator.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/testing/engine_harness.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/states/reviving.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"
#include "presentation/model/events/destroy_timeline_event.hpp"
#include "presentation/model/timeline/timeline_component.hpp"
#include "presentation/timeline/timeline_system.hpp"
#include "support/shipped_timelines.hpp"
#include "ui/model/events/ui_screen_event.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Timelines = common::DataTags::Timelines;

plat::testing::HarnessOptions Options() {
    plat::testing::HarnessOptions options;
    options.register_types = RegisterTimelineTypes;
    options.latency = plat::LoadLatency::immediate();
    return options;
}

// Home entered, then frames of 0.1 s: the system's run, then the engine's step.
class ShippedTimelinesTest : public ::testing::Test {
protected:
    ShippedTimelinesTest() {
        EXPECT_EQ(config.status(), plat::LoadStatus::Succeeded) << config.error();
        home.add(std::make_shared<TimelineSystem>(config.result(), common::Logs::Default()));
        home.inject();
        home.init();
        world.pool<Player>().add(player);
    }
    ~ShippedTimelinesTest() override { config.release(); }

    // What the frame's signals did.
    struct Frame {
        int placements = 0;
        std::optional<GameState> change;
        bool reviving = false;
        std::vector<common::DataTag> hidden;  // the screens its screen events hide

        bool Hides(common::DataTag screen) const {
            return std::find(hidden.begin(), hidden.end(), screen) != hidden.end();
        }
    };
    Frame Step() {
        home.run();
        harness.frame(0.1f);
        Frame out;
        out.placements = buffer.Count();
        buffer.Reset();
        StateChangeEvent change;
        if (shared.Events.Last(change)) out.change = change.NextState;
        shared.Events.ResetAll();
        out.reviving = world.pool<Reviving>().has(player);
        for (const UIScreenEvent& e : screens.All())
            if (!e.Open) out.hidden.push_back(e.ScreenTag);
        screens.Reset();
        world.pool<Reviving>().del(player);
        return out;
    }

    plat::testing::EngineHarness harness{Options()};
    plat::LoadHandle<TimelineConfig> config = LoadShippedTimelines(harness);
    SharedData shared;
    plat::ecs::World world;
    plat::ecs::Systems home{world, &shared};
    plat::ecs::Entity player = world.new_entity();
    common::event::EventComponent<EndRunPositionEvent>& buffer =
        world.pool<common::event::EventComponent<EndRunPositionEvent>>().add(world.new_entity());
    common::event::EventComponent<UIScreenEvent>& screens =
        world.pool<common::event::EventComponent<UIScreenEvent>>().add(world.new_entity());
};

// The end-of-run timelines place player and guard for the catch at 1 s and end the run at 2 s;
// a terminated run ends at once without placement; the revive places nothing and revives. Both
// answers to a revive offer hide the revive screen, the revive no later than it revives (the
// revive's timeline is ended right after).
TEST_F(ShippedTimelinesTest, TheRunEndingTimelinesKeepTheCatchTiming) {
    struct Case {
        common::DataTag timeline;
        int placedInFrame;  // 1-based; 0: never
        int overInFrame;
        int revivingInFrame;
        int hidesReviveInFrame;
    };
    const Case cases[] = {
        {Timelines::EndRun, 10, 20, 0, 0},
        {Timelines::ReviveToEndRun, 10, 20, 0, 1},
        {Timelines::RunTerminated, 0, 1, 0, 0},
        {Timelines::ReviveToRun, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeline.ToString());
        shared.TimelineEvents.Push(TimelineEvent::ForTag(c.timeline));
        int placedIn = 0, overIn = 0, revivingIn = 0, placements = 0, changes = 0, hidIn = 0;
        for (int frame = 1; frame <= 40; ++frame) {
            const Frame f = Step();
            placements += f.placements;
            if (f.placements && !placedIn) placedIn = frame;
            if (f.change) {
                EXPECT_EQ(*f.change, GameState::RunOver);
                ++changes;
                overIn = frame;
            }
            if (f.reviving) revivingIn = frame;
            if (f.Hides(common::DataTags::Screens::Revive) && !hidIn) hidIn = frame;
        }
        EXPECT_EQ(placedIn, c.placedInFrame);
        EXPECT_EQ(placements, c.placedInFrame ? 1 : 0);
        EXPECT_EQ(overIn, c.overInFrame);
        EXPECT_EQ(changes, c.overInFrame ? 1 : 0);
        EXPECT_EQ(revivingIn, c.revivingInFrame);
        EXPECT_EQ(hidIn, c.hidesReviveInFrame);
        shared.TimelineEvents.Push(DestroyTimelineEvent{c.timeline});
        Step();
    }
}

// The intro hides the home screen's buttons and touch area, found below the animator registered
// under the home screen's tag, then the home screen itself, and asks for the run last, within
// 1.5 s.
TEST_F(ShippedTimelinesTest, StartRunHidesTheHomeScreenAndAsksForTheRun) {
    plat::SceneObject& screen = harness.engine().create_object("ScreenMain");
    plat::Animator& animator = screen.add_component<plat::Animator>();
    plat::SceneObject& buttons = screen.create_child("Buttons");
    plat::SceneObject& tap = screen.create_child("TapToStart");
    plat::SceneObject& header = screen.create_child("Header");
    shared.TimelineEvents.Push(AddTimelineAnimatorEvent{common::DataTags::Animation::HomeUI, &animator});
    shared.TimelineEvents.Push(TimelineEvent::ForTag(Timelines::StartRun));
    std::optional<GameState> last;
    int askedIn = 0, hidIn = 0, hides = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        const Frame f = Step();
        if (f.Hides(common::DataTags::Screens::Main)) {
            ++hides;
            hidIn = frame;
        }
        if (f.change) {
            last = f.change;
            askedIn = frame;
        }
    }
    EXPECT_EQ(last, GameState::Run);
    EXPECT_GT(askedIn, 0);
    EXPECT_LE(askedIn, 15);
    EXPECT_EQ(hides, 1);
    EXPECT_GT(hidIn, 0);
    EXPECT_LT(hidIn, askedIn) << "the home screen is still shown when the run begins";
    EXPECT_FALSE(buttons.active_self());
    EXPECT_FALSE(tap.active_self());
    EXPECT_TRUE(header.active_self());
}

// The revive prompt and the end of the run hold in their loops until they are ended: the offer
// waits for its answer, the end-run view for the state change.
TEST_F(ShippedTimelinesTest, TheRevivePromptAndTheEndOfTheRunHoldInTheirLoops) {
    for (const common::DataTag timeline : {Timelines::RevivePrompt, Timelines::EndRun}) {
        SCOPED_TRACE(timeline.ToString());
        shared.TimelineEvents.Push(TimelineEvent::ForTag(timeline));
        for (int frame = 1; frame <= 60; ++frame) Step();
        auto& playing = world.filter(plat::ecs::Mask().inc<TimelineComponent>());
        ASSERT_EQ(playing.size(), 1) << "still playing after 6 s";
        const TimelineComponent& component = world.pool<TimelineComponent>().get(playing.first());
        EXPECT_EQ(component.Tag, timeline);
        EXPECT_TRUE(component.ActiveLoop.has_value());
        shared.TimelineEvents.Push(DestroyTimelineEvent{timeline});
        Step();
        EXPECT_EQ(playing.size(), 0);
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
