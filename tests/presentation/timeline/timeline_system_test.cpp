/*
 * Drives the timeline system through its bus and checks the components, director objects, bindings
 * and animator registry that result. Most cases sit in one table and run against the same two
 * configured timelines, each in a new world; the tests after it cover the system's set-up, its
 * cleanup and repeated adds, and the last one covers how a request pushes itself. A case pushes
 * events, steps a frame so the system takes them, then reads the state. Objects that get destroyed
 * are counted only after an engine step.
 */
#include "presentation/timeline/timeline_system.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/anim/animator.hpp"
#include "platform/testing/log_capture.hpp"
#include "presentation/model/animation/data_tag_animator.hpp"
#include "presentation/model/events/add_timeline_animator_event.hpp"
#include "presentation/model/events/destroy_timeline_event.hpp"
#include "presentation/model/events/remove_timeline_animator_event.hpp"
#include "presentation/model/events/replace_timeline_animator_event.hpp"
#include "presentation/model/events/timeline_loop_event.hpp"
#include "presentation/model/timeline/timeline_animators_component.hpp"
#include "presentation/timeline/marker_notification_receiver.hpp"
#include "presentation/timeline/timeline_world.hpp"

namespace zarn::tubeway2::testing {
namespace {

// C plays two parts: an animator tag in the override case, and the id of Outro's second loop.
constexpr common::DataTag A = 11, B = 12, C = 13, L = 21, M = 22;
constexpr common::DataTag Intro = 31, Outro = 32;

plat::Animator& MakeAnimator(plat::Engine& engine, const char* name) {
    return engine.create_object(name).add_component<plat::Animator>();
}

// Looks the track up in the asset the director holds now, so after a change of asset it reads the
// new tracks. The director needs an asset with a track at that index; the result is null when
// nothing is bound.
plat::Object* BoundObject(TimelineComponent& timeline, std::size_t track = 0) {
    plat::PlayableDirector& d = timeline.Director.get();
    return d.binding(*d.playable_asset()->tracks[track]);
}

// The timeline system's edge cases, each in a fresh world that has entered Home.
TEST(TimelineSystem, EdgeCases) {
    // Each check is a function of its own, so a failed ASSERT leaves only that case and the loop
    // goes on with the next.
    struct Case {
        const char* name;
        std::function<void(TimelineWorld&)> check;
    };
    const Case cases[] = {
        {"a tag without a timeline or a director makes a director object that plays nothing",
         [](TimelineWorld& w) {
             w.shared.TimelineEvents.Push(TimelineEvent::ForTag(42));
             // Several frames show that the request is used up by the first: a request taken again
             // would add more timelines and directors.
             w.Frames(3);
             ASSERT_EQ(w.Timelines().size(), 1u);
             TimelineComponent& t = *w.Timelines()[0];
             EXPECT_EQ(t.Director->owner().name(), "Timeline-DataTag(42)");
             EXPECT_EQ(t.Director->playable_asset(), nullptr);
             EXPECT_EQ(w.DirectorObjects(), 1u);
         }},
        {"override pairs chain: A->B then B->C binds A to C's animator, the other order to B's",
         [](TimelineWorld& w) {
             plat::Animator& b = MakeAnimator(w.engine, "B");
             plat::Animator& c = MakeAnimator(w.engine, "C");
             w.shared.TimelineEvents.Push(AddTimelineAnimatorEvent{B, &b});
             w.shared.TimelineEvents.Push(AddTimelineAnimatorEvent{C, &c});
             TimelineEvent chained = TimelineEvent::ForTag(Intro);
             // The pairs apply in list order to the track's tag A. Here A becomes B and then B
             // becomes C. In the reversed list {B, C} finds no B yet, and {A, B} then leaves the
             // tag at B.
             chained.OverrideTags = {{A, B}, {B, C}};
             TimelineEvent reversed = TimelineEvent::ForTag(Outro);
             reversed.OverrideTags = {{B, C}, {A, B}};
             w.shared.TimelineEvents.Push(chained);
             w.shared.TimelineEvents.Push(reversed);
             // One frame handles the two adds as well as the two requests, so the new animators
             // are already there when the tracks get bound.
             w.Frame();
             EXPECT_EQ(BoundObject(*w.Find(Intro)), &c);
             EXPECT_EQ(BoundObject(*w.Find(Outro)), &b);
         }},
        {"two animators under a tag: the earlier binds; a replace leaves only the new one",
         [](TimelineWorld& w) {
             plat::Animator& first = MakeAnimator(w.engine, "First");
             plat::Animator& second = MakeAnimator(w.engine, "Second");
             plat::Animator& model = MakeAnimator(w.engine, "Model");
             auto& tagged = model.owner().add_component<DataTagAnimator>();
             // The tagged component only supplies the tag and the animator for the replace event
             // below; the model isn't registered under A until that event is handled.
             tagged._tag = A;
             tagged._animator = &model;
             w.shared.TimelineEvents.Push(AddTimelineAnimatorEvent{A, &first});
             w.shared.TimelineEvents.Push(AddTimelineAnimatorEvent{A, &second});
             w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
             w.Frame();
             EXPECT_EQ(w.system->GetAnimator(A), &first);
             EXPECT_EQ(BoundObject(*w.Find(Intro)), &first);
             w.shared.TimelineEvents.Push(ReplaceTimelineAnimatorEvent{tagged.Tag(), tagged._animator});
             w.Frame();
             EXPECT_EQ(w.system->GetAnimator(A), &model);
             // A removal names just the tag, not an animator, and leaves nothing under it. The
             // timeline is already playing, so its track has to lose the old binding too.
             w.shared.TimelineEvents.Push(RemoveTimelineAnimatorEvent{A});
             w.Frame();
             EXPECT_EQ(w.system->GetAnimator(A), nullptr);
             EXPECT_EQ(BoundObject(*w.Find(Intro)), nullptr) << "rebound by the next run";
         }},
        {"another asset on a playing director gets its own animation tracks bound the next frame",
         [](TimelineWorld& w) {
             plat::Animator& a = MakeAnimator(w.engine, "A");
             plat::Animator& b = MakeAnimator(w.engine, "B");
             w.shared.TimelineEvents.Push(AddTimelineAnimatorEvent{A, &a});
             w.shared.TimelineEvents.Push(AddTimelineAnimatorEvent{B, &b});
             w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
             w.Frame();
             TimelineComponent& t = *w.Find(Intro);
             EXPECT_EQ(BoundObject(t), &a);
             // The new asset lists B before A, so track 0 must get B's animator. A binding belongs
             // to a track, and these tracks are new, so what was bound for the old asset doesn't
             // carry over.
             t.Director->set_playable_asset(MakeTimeline(2.0, {B, A}));
             w.Frame();
             EXPECT_EQ(BoundObject(t, 0), &b);
             EXPECT_EQ(BoundObject(t, 1), &a);
         }},
        {"a start of loop L activates it where L exists and clears the other timeline's loop",
         [](TimelineWorld& w) {
             w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
             w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Outro));
             w.Frame();
             // At 1.5 Intro stands inside its loop L, from 1.0 to 3.0, and Outro at the end of its
             // loop M, from 1.0 to 1.5.
             w.Find(Intro)->Director->set_time(1.5);
             w.Find(Outro)->Director->set_time(1.5);
             // Only Outro has M. Activating it first gives the later start of L something to
             // clear.
             w.shared.TimelineEvents.Push(TimelineLoopEvent{M, TimelineLoopType::Start});
             w.Frame();
             ASSERT_TRUE(w.Find(Outro)->ActiveLoop.has_value());
             w.shared.TimelineEvents.Push(TimelineLoopEvent{L, TimelineLoopType::Start});
             w.Frame();
             ASSERT_TRUE(w.Find(Intro)->ActiveLoop.has_value());
             EXPECT_EQ(w.Find(Intro)->ActiveLoop->Id, L);
             EXPECT_FALSE(w.Find(Outro)->ActiveLoop.has_value());
             // Kept to show that the loop event below moves Intro alone, from 1.5 back to 1.0,
             // while Outro, with no active loop, stays where it is.
             const double outro = w.Find(Outro)->Director->time();
             w.shared.TimelineEvents.Push(TimelineLoopEvent{L, TimelineLoopType::Loop});
             w.Frame(0.0f);
             EXPECT_DOUBLE_EQ(w.Find(Intro)->Director->time(), 1.0);
             EXPECT_DOUBLE_EQ(w.Find(Outro)->Director->time(), outro);
         }},
        {"a skip to the end without an active loop jumps past the next loop that starts later",
         [](TimelineWorld& w) {
             w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Outro));
             w.Frame();
             // 2.0 lies between Outro's loops: M ended at 1.5 and C runs from 3.0 to 4.0. The skip
             // therefore lands on 4.0, the end of C.
             w.Find(Outro)->Director->set_time(2.0);
             w.shared.TimelineEvents.Push(TimelineLoopEvent{C, TimelineLoopType::SkipToEnd});
             w.Frame(0.0f);
             EXPECT_DOUBLE_EQ(w.Find(Outro)->Director->time(), 4.0);
         }},
        {"of two loop events in a frame only the last counts",
         [](TimelineWorld& w) {
             w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
             w.Frame();
             w.shared.TimelineEvents.Push(TimelineLoopEvent{L, TimelineLoopType::Start});
             // Intro has no loop C, so this later event activates nothing there. An active loop
             // would mean that the earlier start of L had been handled as well.
             w.shared.TimelineEvents.Push(TimelineLoopEvent{C, TimelineLoopType::Start});
             w.Frame();
             EXPECT_FALSE(w.Find(Intro)->ActiveLoop.has_value());
         }},
        {"a request naming a live entity reuses its director and belongs to the sender",
         [](TimelineWorld& w) {
             plat::PlayableDirector& own = w.engine.create_object("Screen").add_component<plat::PlayableDirector>();
             // The sender's director brings its own asset. Intro is configured with the manual
             // clock, yet the director is expected to run on unscaled game time.
             own.set_playable_asset(MakeTimeline(3.0));
             const plat::ecs::Entity entity = w.world.new_entity();
             TimelineEvent request = TimelineEvent::ForTag(Intro);
             request.Entity = w.world.pack(entity);
             request.Director = &own;
             w.shared.TimelineEvents.Push(request);
             w.Frame();
             TimelineComponent& t = w.world.pool<TimelineComponent>().get(entity);
             EXPECT_TRUE(t.SpawnedFromPool);
             EXPECT_EQ(t.Director.try_get(), &own);
             EXPECT_EQ(own.time_update_mode(), plat::DirectorUpdateMode::UnscaledGameTime);
             // The second request names the entity but no director, so the system has to keep the
             // one already there, without adding a second receiver or director object.
             TimelineEvent again = TimelineEvent::ForTag(Outro);
             again.Entity = w.world.pack(entity);
             w.shared.TimelineEvents.Push(again);
             w.Frame();
             EXPECT_EQ(t.Director.try_get(), &own) << "reused";
             EXPECT_EQ(own.owner().get_components<MarkerNotificationReceiver>().size(), 1u) << "one receiver";
             EXPECT_EQ(w.DirectorObjects(), 1u);
             // The handle tells whether the director still exists once the component that referred
             // to it is deleted. The engine step after the deletion gives a pending destruction
             // time to happen, so the check can't pass too early.
             const plat::Handle<plat::PlayableDirector> kept(&own);
             w.world.pool<TimelineComponent>().del(entity);
             w.engine.step(0.0f);
             EXPECT_TRUE(kept) << "the sender's director stays when its entity lets the timeline go";
         }},
        {"a request whose director is gone is dropped with a warning",
         [](TimelineWorld& w) {
             plat::testing::LogCapture log;
             plat::SceneObject& screen = w.engine.create_object("Screen");
             TimelineEvent request = TimelineEvent::ForTag(Intro);
             request.Director = &screen.add_component<plat::PlayableDirector>();
             w.shared.TimelineEvents.Push(request);
             // The order matters: the request is pushed while the director exists, and the step
             // below completes the destruction before the system sees the request.
             screen.destroy();
             w.engine.step(0.0f);
             w.Frame();
             EXPECT_TRUE(w.Timelines().empty());
             EXPECT_TRUE(log.contains("names a director that is gone; dropped"));
         }},
        {"a start pushed in Cleanup plays after the next Home entry, a destroy is dropped",
         [](TimelineWorld& w) {
             w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
             w.Frame();
             w.LeaveCleanup();
             // Both events wait on the bus while no system runs. The start has to survive the next
             // init and the destroy must not, or it would end the Outro that the start asks for.
             w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Outro));
             w.shared.TimelineEvents.Push(DestroyTimelineEvent{Outro});
             w.engine.step(0.1f);  // the states without the system
             w.EnterHome();
             w.Frame();
             EXPECT_EQ(w.Find(Intro), nullptr);
             ASSERT_NE(w.Find(Outro), nullptr);
             EXPECT_EQ(w.Find(Outro)->Director->state(), plat::PlayState::Playing);
         }},
        {"a destroy request ends every timeline of its tag and destroys their directors",
         [](TimelineWorld& w) {
             w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
             w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
             w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Outro));
             w.Frame();
             EXPECT_EQ(w.DirectorObjects(), 3u);
             w.shared.TimelineEvents.Push(DestroyTimelineEvent{Intro});
             // No timeline has tag 99. As the later of the two destroy events it also shows that,
             // unlike loop events, an earlier one still counts: both Intro timelines end.
             w.shared.TimelineEvents.Push(DestroyTimelineEvent{99});
             w.Frame();
             ASSERT_EQ(w.Timelines().size(), 1u);
             EXPECT_EQ(w.Timelines()[0]->Tag, Outro);
             EXPECT_EQ(w.DirectorObjects(), 1u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case keeps timelines, registry entries and waiting events from leaking
        // into the next one.
        TimelineWorld w;
        // Both timelines have a single track, tagged A. Intro holds L from 1.0 to 3.0; Outro holds
        // M from 1.0 to 1.5 and C from 3.0 to 4.0, which leaves a gap for the skip case. The times
        // in the cases depend on these numbers.
        auto intro = MakeTimeline(8.0, {A});
        AddLoop(*intro, L, 1.0, 3.0);
        auto outro = MakeTimeline(8.0, {A});
        AddLoop(*outro, M, 1.0, 1.5);
        AddLoop(*outro, C, 3.0, 4.0);
        // On the manual clock the directors stand where a case sets them, and their loop
        // markers stay quiet.
        w.Configure(Intro, intro, plat::DirectorUpdateMode::Manual);
        w.Configure(Outro, outro, plat::DirectorUpdateMode::Manual);
        w.EnterHome();
        c.check(w);
    }
}

TEST(TimelineSystem, InitPassesEveryConfiguredTimelineOnceThroughSetUpAndResetsTheBus) {
    TimelineWorld w;
    w.Configure(Intro, MakeTimeline(2.0));
    w.Configure(Outro, MakeTimeline(2.0));
    // Events left from before Home must not act on the new timelines: init has to clear the loop
    // and destroy events, and its own pass over the configured timelines must leave no start
    // request behind either.
    w.shared.TimelineEvents.Push(TimelineLoopEvent{L, TimelineLoopType::Start});
    w.shared.TimelineEvents.Push(DestroyTimelineEvent{Intro});
    w.EnterHome();
    EXPECT_TRUE(w.Timelines().empty());
    EXPECT_EQ(w.RegistryCount(), 1);
    EXPECT_FALSE(w.shared.TimelineEvents.Last<TimelineLoopEvent>().first);
    EXPECT_FALSE(w.shared.TimelineEvents.Last<DestroyTimelineEvent>().first);
    EXPECT_FALSE(w.shared.TimelineEvents.Last<TimelineEvent>().first);
    // Directors destroyed during init are gone only after an engine step, so the count has to wait
    // for it.
    w.engine.step(0.0f);
    EXPECT_EQ(w.DirectorObjects(), 0u) << "the warm-up leaves no director object";
}

TEST(TimelineSystem, CleanupEndsEveryTimelineAndTheRegistryAndHomeMakesANewOne) {
    TimelineWorld w;
    w.Configure(Intro, MakeTimeline(2.0, {A}));
    w.EnterHome();
    plat::Animator& a = MakeAnimator(w.engine, "A");
    w.shared.TimelineEvents.Push(AddTimelineAnimatorEvent{A, &a});
    w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
    // Tag 42 has no configured timeline, so cleanup also has to end a timeline whose director has
    // no asset.
    w.shared.TimelineEvents.Push(TimelineEvent::ForTag(42));
    w.Frames(30);
    EXPECT_EQ(w.Timelines().size(), 2u) << "a finished timeline keeps its component";
    w.LeaveCleanup();
    w.engine.step(0.0f);
    EXPECT_TRUE(w.Timelines().empty());
    EXPECT_EQ(w.RegistryCount(), 0);
    EXPECT_EQ(w.DirectorObjects(), 0u);
    w.EnterHome();
    EXPECT_EQ(w.RegistryCount(), 1);
    // The animator object itself still exists; only its registration went with the old registry,
    // so it would have to be added again.
    EXPECT_EQ(w.system->GetAnimator(A), nullptr) << "the new registry starts empty";
}

// The camera manager asks every frame; the registry keeps one entry.
TEST(TimelineSystem, AnIdenticalAddChangesNothing) {
    TimelineWorld w;
    w.Configure(Intro, MakeTimeline(2.0, {A}));
    w.EnterHome();
    plat::Animator& a = MakeAnimator(w.engine, "Camera");
    w.shared.TimelineEvents.Push(TimelineEvent::ForTag(Intro));
    // The same tag and animator arrive each time. A registry that simply appended would hold 10000
    // entries at the end instead of one.
    for (int i = 0; i < 10000; ++i) {
        w.shared.TimelineEvents.Push(AddTimelineAnimatorEvent{A, &a});
        w.Frame();
    }
    const plat::ecs::Entity registry = w.world.filter(plat::ecs::Mask().inc<TimelineAnimatorsComponent>()).first();
    EXPECT_EQ(w.world.pool<TimelineAnimatorsComponent>().get(registry).Animators.size(), 1u);
    EXPECT_EQ(BoundObject(*w.Find(Intro)), &a);
}

// A level trigger's authored request waits on the timeline bus, not on the gameplay bus.
TEST(TimelineEvent, PushesACopyOntoTheTimelineBus) {
    SharedData shared;
    TimelineEvent request = TimelineEvent::ForTag(Intro);
    request.OverrideTags = {{A, B}};
    request.Push(shared);
    const auto [found, pushed] = shared.TimelineEvents.Last<TimelineEvent>();
    ASSERT_TRUE(found);
    EXPECT_EQ(pushed.Tag, Intro);
    EXPECT_EQ(pushed.OverrideTags.size(), 1u);
    // The two buses are separate, and the difference matters: TimelineWorld::Frame resets this one
    // after each step but leaves the timeline bus alone, so a request can wait there.
    EXPECT_FALSE(shared.Events.Last<TimelineEvent>().first);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
