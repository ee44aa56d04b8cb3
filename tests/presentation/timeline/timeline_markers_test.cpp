/*
 * Checks the timeline system's markers with frames stepped by hand: loop markers that hold a
 * director between two times, and trigger markers that set a parameter on an animator. Requests go
 * onto the timeline bus of a TimelineWorld, the next frame's system run takes them, and the engine
 * step after it moves the directors. What a marker does during that step is therefore acted on one
 * frame later. One test skips the world and passes an asset straight to BuildLoops.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/log/logs.hpp"
#include "core/tags/data_tags.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/base/hash.hpp"
#include "platform/testing/log_capture.hpp"
#include "player/model/creation/player_references_component.hpp"
#include "presentation/model/events/destroy_timeline_event.hpp"
#include "presentation/model/events/timeline_loop_event.hpp"
#include "presentation/timeline/marker_notification_receiver.hpp"
#include "presentation/timeline/timeline_loops.hpp"
#include "presentation/timeline/timeline_world.hpp"
#include "presentation/timeline/tubeway_animation_trigger_marker.hpp"
#include "presentation/timeline/tubeway_timeline_loop_end_marker.hpp"

namespace zarn::tubeway2::testing {
namespace {

// The expected log texts spell these numbers out, as DataTag(21) and Timeline-DataTag(31), so a
// new value here needs the same change there.
constexpr common::DataTag L = 21, Intro = 31;

TEST(TimelineLoopMarkers, TheDirectorRepeatsTheLoopUntilASkipToTheEnd) {
    TimelineWorld w;
    auto intro = MakeTimeline(8.0);
    AddLoop(*intro, L, 2.0, 5.0);
    w.Configure(Intro, intro);
    w.EnterHome();
    w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
    // The first frame starts the timeline before its step, so all ten steps count: 10 * 0.5 = 5.0
    // s, exactly the loop's end.
    w.Frames(10, 0.5f);
    TimelineComponent& t = *w.Find(Intro);
    ASSERT_DOUBLE_EQ(t.Director->time(), 5.0);
    ASSERT_TRUE(t.ActiveLoop.has_value());
    EXPECT_EQ(t.ActiveLoop->Id, L);
    // A zero step runs the system without moving the clock, which leaves the jump itself visible:
    // 5.0 back to 2.0.
    w.Frame(0.0f);
    EXPECT_DOUBLE_EQ(t.Director->time(), 2.0) << "back to the loop's start in the next frame";
    double latest = 0.0;
    // Twenty steps of 0.5 s add up to 10 s, enough to pass the end at 8.0 if nothing held the
    // director. Steps of 0.5 also land on 5.0 exactly; a step that doesn't divide the loop could
    // overshoot and fail the check below.
    for (int i = 0; i < 20; ++i) {
        w.Frame(0.5f);
        latest = std::max(latest, t.Director->time());
    }
    EXPECT_LE(latest, 5.0) << "held in the loop";
    w.shared.TimelineEvents.Push(TimelineLoopEvent{L, TimelineLoopType::SkipToEnd});
    w.Frame(0.0f);
    EXPECT_DOUBLE_EQ(t.Director->time(), 5.0);
    EXPECT_FALSE(t.ActiveLoop.has_value());
    w.Frames(10, 0.5f);
    EXPECT_DOUBLE_EQ(t.Director->time(), 8.0) << "on to the end";
    EXPECT_EQ(t.Director->state(), plat::PlayState::Stopped);
    EXPECT_NE(w.Find(Intro), nullptr) << "a finished timeline keeps its component";
}

// Its object goes at the end of the frame; the frame's animation phase must not play it.
TEST(TimelineLoopMarkers, AnEndedTimelineFiresNothingInItsLastFrame) {
    TimelineWorld w;
    auto intro = MakeTimeline(8.0);
    AddLoop(*intro, L, 0.25, 5.0);
    w.Configure(Intro, intro);
    w.EnterHome();
    w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
    w.Frame(0.1f);
    w.shared.TimelineEvents.Push(DestroyTimelineEvent{Intro});
    // This step would carry the director from 0.1 to 0.6, across the start marker at 0.25. Frame
    // doesn't reset the timeline bus, so a loop event fired here would still be found.
    w.Frame(0.5f);
    EXPECT_FALSE(w.shared.TimelineEvents.Last<TimelineLoopEvent>().first);
    EXPECT_EQ(w.DirectorObjects(), 0u);
}

TEST(TimelineLoopMarkers, AnEndWithoutAStartBeforeItIsIgnoredWithAWarning) {
    plat::testing::LogCapture log;
    auto timeline = MakeTimeline(6.0);
    timeline->set_name("Broken");
    // A lone end at 1.0 shares its id with the complete loop from 2.0 to 4.0, so BuildLoops has to
    // drop the end without losing the loop.
    auto end = std::make_unique<TubewayTimelineLoopEndMarker>();
    end->LoopId = L;
    end->time = 1.0;
    timeline->markers.push_back(std::move(end));
    AddLoop(*timeline, L, 2.0, 4.0);
    const std::vector<TimelineLoop> loops = BuildLoops(timeline.get(), common::Logs::Default());
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].Id, L);
    EXPECT_DOUBLE_EQ(loops[0].StartTime, 2.0);
    EXPECT_DOUBLE_EQ(loops[0].EndTime, 4.0);
    EXPECT_TRUE(log.contains("The timeline 'Broken' ends the loop DataTag(21) at 1 s without a start before it"));
}

std::shared_ptr<plat::AnimatorController> JumpController() {
    auto c = std::make_shared<plat::AnimatorController>();
    c->parameters.push_back({"Jump", plat::AnimatorParameterType::Trigger, 0.0f, 0, false});
    c->layers.push_back({"Base Layer", 1.0f, {{"Idle", nullptr, 1.0f, {}}}, "", {}});
    return c;
}

// The caller moves the marker into a track's or a timeline's list, which then owns it.
std::unique_ptr<TubewayAnimationTriggerMarker> Trigger(const char* name, double time) {
    auto m = std::make_unique<TubewayAnimationTriggerMarker>();
    m->TriggerName = name;
    m->time = time;
    return m;
}

// The player's animator is registered by every set-up and gets one receiver; a trigger marker
// on its track sets the trigger there; one on the director's own marker track has no animator.
TEST(TimelineTriggerMarkers, SetTheirTriggerOnTheBoundAnimator) {
    plat::testing::LogCapture log;
    TimelineWorld w;
    auto intro = MakeTimeline(2.0, {common::DataTags::Animation::Player});
    intro->tracks[0]->markers.push_back(Trigger("Jump", 0.3));
    intro->markers.push_back(Trigger("Wave", 0.3));
    w.Configure(Intro, intro);
    w.EnterHome();
    plat::Animator& player = w.engine.create_object("Player").add_component<plat::Animator>();
    player.set_controller(JumpController());
    // The player's animator reaches the registry through this component; the test pushes no add
    // event for it.
    w.world.pool<PlayerReferencesComponent>().add(w.world.new_entity()).Animator = &player;

    w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
    // The second request for the same tag makes a second timeline on the same animator, which must
    // still end up with a single receiver.
    w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
    w.Frames(2);
    EXPECT_FALSE(player.get_bool(plat::animator_id("Jump")));
    EXPECT_EQ(w.system->GetAnimator(common::DataTags::Animation::Player), &player);
    EXPECT_EQ(player.owner().get_components<MarkerNotificationReceiver>().size(), 1u);
    // The markers at 0.3 s lie ahead after two default frames and behind after four.
    w.Frames(2);
    EXPECT_TRUE(player.get_bool(plat::animator_id("Jump")));
    EXPECT_TRUE(
        log.contains("The trigger marker 'Wave' reached 'Timeline-DataTag(31)', which has no animator; ignored"));
}

}  // namespace
}  // namespace zarn::tubeway2::testing
