/*
 * Checks how registered behaviour sets run through the phases of a frame: their order, overrides,
 * registrations changed during a pass, failures and tear-down. A test makes actors and RecordSets
 * with the fixture, attaches them with AttachToUpdateFrame and drives the engine with RunFrame. A
 * set that runs adds its object's name and the actor's id to a shared log, such as "f-late 1", and
 * whole logs are compared, so an extra, missing or misplaced run fails. Registrations and the
 * controller owner are reached through static calls, and tests that run sets call StartScheduler
 * before their first frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "legacy_fixture.hpp"
#include "level/legacy/behaviours/composite_behaviour_set.hpp"
#include "level/legacy/behaviours/controller_owner.hpp"
#include "level/legacy/data/data_kinds.hpp"
#include "platform/testing/log_capture.hpp"

namespace zarn::gamecore::testing {
namespace {

using Frame = BehaviourUpdateFrame;
using Priority = BehaviourUpdatePriority;
using Log = std::vector<std::string>;

class ActorScheduler : public LegacyTest {
public:
    // The priority is set before any set is attached for the actor. It shifts all the actor's
    // sets; 0 leaves them at their own priority.
    std::shared_ptr<Actor> MakeActor(std::int32_t id, std::int32_t priority = 0) {
        auto actor = Actor::Create(id);
        actor->Priority = priority;
        return actor;
    }
    // Makes a set on an object of its own but does not register it. A test can therefore attach
    // sets in another order than it makes them, or only while a pass is running.
    RecordSet& Set(std::string name, Frame phase, Priority priority) {
        RecordSet& set = Object(std::move(name)).add_component<RecordSet>();
        set._updateFrame = phase;
        set._priority = priority;
        set.log = &log;
        return set;
    }
    // Static and taking the fixture as an argument, so that two cases can use its address as their
    // setup. Both entries have the same set, actor and phase, and both run.
    static void RegisteredTwice(ActorScheduler& s) {
        auto one = s.MakeActor(1);
        RecordSet& twice = s.Set("f-twice", Frame::Frame, Priority::Default);
        twice.AttachToUpdateFrame(one);
        twice.AttachToUpdateFrame(one);
    }
    // Finds a set again for a case's second step, which has no access to the references its setup
    // held. An unknown name throws, so a misspelt one cannot pass for a set that did not run.
    static RecordSet& Named(ActorScheduler& s, const std::string& name) {
        for (RecordSet* set : s.engine().find_objects_of_type<RecordSet>(true))
            if (set->owner().name() == name) return *set;
        throw plat::KeyNotFoundException(name);
    }
    // The log is cleared first, so the result covers this frame alone, and it is returned by
    // value, so a later frame cannot change it.
    Log RunFrame() {
        log.clear();
        harness.frame(kStep);
        return log;
    }

    Log log;
};

// Each case builds its scene, runs a frame, may change something, and runs another.
TEST_F(ActorScheduler, RunsSetsByPriorityWithOverridesAndChangesMadeWhileTheyRun) {
    // A case may leave out between and still give a second log: the second frame then shows what a
    // change made during the first one left behind.
    struct Case {
        const char* name;
        std::function<void(ActorScheduler&)> setup;
        Log first;
        std::function<void(ActorScheduler&)> between = {};
        Log second = {};
    };
    // Sets named for their phase: f Frame, x FixedStep (which the engine runs before the frame's
    // updates), l LateFrame.
    const Case cases[] = {
        {"Default runs before Late",
         [](ActorScheduler& s) {
             auto a = s.MakeActor(1);
             s.Set("f-late", Frame::Frame, Priority::Late).AttachToUpdateFrame(a);
             s.Set("f-default", Frame::Frame, Priority::Default).AttachToUpdateFrame(a);
         },
         {"f-default 1", "f-late 1"}},
        {"an actor's priority shifts all its sets",
         [](ActorScheduler& s) {
             auto one = s.MakeActor(1);
             // A lower number runs earlier. With -30, actor 2's Default set passes actor 1's Early
             // set, but its Late set still comes after it.
             auto two = s.MakeActor(2, -30);
             s.Set("f-early", Frame::Frame, Priority::Early).AttachToUpdateFrame(one);
             s.Set("f-default", Frame::Frame, Priority::Default).AttachToUpdateFrame(two);
             s.Set("f-late", Frame::Frame, Priority::Late).AttachToUpdateFrame(two);
         },
         {"f-default 2", "f-early 1", "f-late 2"}},
        {"an override set runs first and silences its actor's sets from its phase on, for one frame",
         [](ActorScheduler& s) {
             auto one = s.MakeActor(1);
             auto two = s.MakeActor(2);
             s.Set("f-default", Frame::Frame, Priority::Default).AttachToUpdateFrame(one);
             // Phases run as fixed step, frame, late frame. The override stands in the middle one,
             // so x-default has already run when it takes hold, while f-default and l-default stay
             // silent. Once the override is removed, the second frame has both of them back.
             s.Set("f-override", Frame::Frame, Priority::Override).AttachToUpdateFrame(one);
             s.Set("x-default", Frame::FixedStep, Priority::Default).AttachToUpdateFrame(one);
             s.Set("l-default", Frame::LateFrame, Priority::Default).AttachToUpdateFrame(one);
             s.Set("f-other", Frame::Frame, Priority::Late).AttachToUpdateFrame(two);
             s.Set("l-other", Frame::LateFrame, Priority::Late).AttachToUpdateFrame(two);
         },
         {"x-default 1", "f-override 1", "f-other 2", "l-other 2"},
         [](ActorScheduler& s) { Named(s, "f-override").RemoveFromUpdateFrame(ActorContainer::Get(1), true); },
         {"x-default 1", "f-default 1", "f-other 2", "l-default 1", "l-other 2"}},
        {"an override in the fixed step leaves the frame's sets and silences the late ones",
         [](ActorScheduler& s) {
             auto one = s.MakeActor(1);
             // The silence does not cover everything after the override here: x-default and
             // l-default are held back, but f-default, whose phase lies between theirs, runs.
             s.Set("x-override", Frame::FixedStep, Priority::Override).AttachToUpdateFrame(one);
             s.Set("x-default", Frame::FixedStep, Priority::Default).AttachToUpdateFrame(one);
             s.Set("f-default", Frame::Frame, Priority::Default).AttachToUpdateFrame(one);
             s.Set("l-default", Frame::LateFrame, Priority::Default).AttachToUpdateFrame(one);
         },
         {"x-override 1", "f-default 1"}},
        {"an owner whose override frame is None silences nothing",
         [](ActorScheduler& s) {
             auto one = s.MakeActor(1);
             // The override is written straight into the owner, with no override set registered;
             // tag 1 names actor 1. With None all three sets run. When between changes it to
             // Frame, x-default still runs, but f-default and l-default do not.
             BehaviourSetController::Owner()->_overrideTag = DataTag_Old(1);
             BehaviourSetController::Owner()->_overrideFrame = Frame::None;
             s.Set("x-default", Frame::FixedStep, Priority::Default).AttachToUpdateFrame(one);
             s.Set("f-default", Frame::Frame, Priority::Default).AttachToUpdateFrame(one);
             s.Set("l-default", Frame::LateFrame, Priority::Default).AttachToUpdateFrame(one);
         },
         {"x-default 1", "f-default 1", "l-default 1"},
         [](ActorScheduler&) { BehaviourSetController::Owner()->_overrideFrame = Frame::Frame; },
         {"x-default 1"}},
        {"a set that removes an entry due later lets the pass go on with the next one",
         [](ActorScheduler& s) {
             auto one = s.MakeActor(1);
             RecordSet& first = s.Set("f-first", Frame::Frame, Priority::Earliest);
             // The sets are attached as second, fourth, third, first, so the log also shows that
             // the pass follows priority and not the order of registration.
             s.Set("f-second", Frame::Frame, Priority::Early).AttachToUpdateFrame(one);
             RecordSet& third = s.Set("f-third", Frame::Frame, Priority::Default);
             s.Set("f-fourth", Frame::Frame, Priority::Late).AttachToUpdateFrame(one);
             third.AttachToUpdateFrame(one);
             first.AttachToUpdateFrame(one);
             // The removed entry lies behind the one due next, so f-second keeps its place and
             // only f-third drops out. The lambda holds the actor by value, because the setup's
             // own pointer is gone when the frame runs.
             first.during = [&third, one] { third.RemoveFromUpdateFrame(one, false); };
         },
         {"f-first 1", "f-second 1", "f-fourth 1"}},
        {"a set that removes itself makes the pass skip the entry due next",
         [](ActorScheduler& s) {
             auto one = s.MakeActor(1);
             s.Set("f-first", Frame::Frame, Priority::Earliest).AttachToUpdateFrame(one);
             RecordSet& second = s.Set("f-second", Frame::Frame, Priority::Early);
             second.AttachToUpdateFrame(one);
             // The pass goes by position. When f-second, at position 1, removes itself, f-third
             // moves from 2 to 1, and the pass goes on at 2 with f-fourth. f-third misses this
             // frame only; the second log has it again.
             second.during = [&second, one] { second.RemoveFromUpdateFrame(one, false); };
             s.Set("f-third", Frame::Frame, Priority::Default).AttachToUpdateFrame(one);
             s.Set("f-fourth", Frame::Frame, Priority::Late).AttachToUpdateFrame(one);
         },
         {"f-first 1", "f-second 1", "f-fourth 1"},
         {},
         {"f-first 1", "f-third 1", "f-fourth 1"}},
        {"a set that removes one that already ran makes the pass skip the entry due next",
         [](ActorScheduler& s) {
             auto one = s.MakeActor(1);
             RecordSet& first = s.Set("f-first", Frame::Frame, Priority::Earliest);
             first.AttachToUpdateFrame(one);
             RecordSet& second = s.Set("f-second", Frame::Frame, Priority::Early);
             second.AttachToUpdateFrame(one);
             // Removing f-first from position 0 moves everything down by one: f-second to 0,
             // f-third to 1, f-fourth to 2. The pass goes on from 1 to 2 and so passes over
             // f-third.
             second.during = [&first, one] { first.RemoveFromUpdateFrame(one, false); };
             s.Set("f-third", Frame::Frame, Priority::Default).AttachToUpdateFrame(one);
             s.Set("f-fourth", Frame::Frame, Priority::Late).AttachToUpdateFrame(one);
         },
         {"f-first 1", "f-second 1", "f-fourth 1"}},
        {"a set that registers another runs once more; the new one joins, sorted, from the next pass",
         [](ActorScheduler& s) {
             auto one = s.MakeActor(1);
             RecordSet& first = s.Set("f-first", Frame::Frame, Priority::Earliest);
             first.AttachToUpdateFrame(one);
             s.Set("f-second", Frame::Frame, Priority::Late).AttachToUpdateFrame(one);
             RecordSet& added = s.Set("f-added", Frame::Frame, Priority::Default);
             // The new entry pushes the running one a place further, so the pass meets f-first a
             // second time. Sorting waits for the next pass, where f-added takes its place between
             // Earliest and Late.
             first.during = [&added, one] { added.AttachToUpdateFrame(one); };
         },
         {"f-first 1", "f-first 1", "f-second 1"},
         {},
         {"f-first 1", "f-added 1", "f-second 1"}},
        {"of two identical registrations, one removal without removeAll leaves one",
         &RegisteredTwice,
         {"f-twice 1", "f-twice 1"},
         [](ActorScheduler& s) { Named(s, "f-twice").RemoveFromUpdateFrame(ActorContainer::Get(1), false); },
         {"f-twice 1"}},
        {"of two identical registrations, removeAll removes both",
         &RegisteredTwice,
         {"f-twice 1", "f-twice 1"},
         [](ActorScheduler& s) { Named(s, "f-twice").RemoveFromUpdateFrame(ActorContainer::Get(1), true); },
         {}},
        {"removing a set also takes it out of the actor's composites, not another actor's",
         [](ActorScheduler& s) {
             auto one = s.MakeActor(1);
             auto two = s.MakeActor(2);
             RecordSet& inner = s.Set("f-inner", Frame::Frame, Priority::Default);
             RecordSet& kept = s.Set("f-kept", Frame::Frame, Priority::Default);
             // Each actor gets a composite holding the same two sets, which are not registered
             // themselves. The id in the log is therefore that of the actor the composite was
             // attached for, and the Early composite of actor 1 runs first.
             for (auto [actor, name] : {std::pair{one, "one"}, std::pair{two, "two"}}) {
                 auto& composite = s.Object(name).add_component<CompositeBehaviourSet>();
                 composite._priority = actor == one ? Priority::Early : Priority::Late;
                 composite._behaviourSets = {&inner, &kept};
                 composite.AttachToUpdateFrame(actor);
             }
         },
         {"f-inner 1", "f-kept 1", "f-inner 2", "f-kept 2"},
         [](ActorScheduler& s) {
             // f-inner has no registration of its own, so this call can only act on the
             // composites. It takes the set out of actor 1's composite, and actor 2's still runs
             // it.
             BehaviourSetController::UnregisterSet(&Named(s, "f-inner"), ActorContainer::Get(1), Frame::Frame, false);
         },
         {"f-kept 1", "f-inner 2", "f-kept 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one fixture, so the static state left by the case before has to be reset
        // before the scheduler is started again.
        Reset();
        StartScheduler();
        c.setup(*this);
        EXPECT_EQ(RunFrame(), c.first);
        if (c.between) c.between(*this);
        // A case with neither a change nor a second log ends after one frame. After a change, an
        // empty second log is a real expectation: nothing may run, as when removeAll has taken
        // both registrations.
        if (!c.second.empty() || c.between) {
            EXPECT_EQ(RunFrame(), c.second);
        }
        // The objects outlive their registrations. A leftover f-twice, a name used by two cases,
        // could be found by Named in place of the new one.
        for (RecordSet* set : engine().find_objects_of_type<RecordSet>(true)) set->owner().destroy();
        for (CompositeBehaviourSet* set : engine().find_objects_of_type<CompositeBehaviourSet>(true))
            set->owner().destroy();
        // Destruction takes effect at the end of a frame, so one has to run before the next case
        // builds its scene. What it may log is cleared by the next RunFrame.
        harness.frame(kStep);
    }
}

TEST_F(ActorScheduler, AMissingActorOrSetIsLoggedAndRegistersNothing) {
    plat::testing::LogCapture console;
    auto one = MakeActor(7);
    RecordSet& set = Set("Jumper", Frame::Frame, Priority::Default);
    // RegisterSet is called directly to pass a null on either side. The message names the side
    // that is present: the set by its name, or the actor by its id.
    BehaviourSetController::RegisterSet(&set, nullptr, Frame::Frame);
    BehaviourSetController::RegisterSet(nullptr, one, Frame::Frame);
    EXPECT_EQ(console.texts(), (Log{"Actor is null for set Jumper", "Behaviour set is null for actor 7"}));
    EXPECT_TRUE(BehaviourSetController::Registrations(Frame::Frame).empty());
}

TEST_F(ActorScheduler, FixedStepSetsRunOncePerStepWithTheScaledStep) {
    StartScheduler();
    std::vector<float> deltas;
    auto one = MakeActor(1);
    RecordSet& set = Set("x", Frame::FixedStep, Priority::Default);
    set.deltas = &deltas;
    set.AttachToUpdateFrame(one);
    engine().set_time_scale(0.5f);
    harness.frame(kStep);  // the scale holds from the next frame on
    // The frame before still ran at the old scale, so its deltas must not be counted.
    deltas.clear();
    harness.frame(2.0f * kStep);
    ASSERT_EQ(deltas.size(), 1u) << "0.04 s at half speed is one step of 0.02 s";
    // The scale counts twice: it reduces the steps that fit in the frame and also the delta given
    // in each. At full speed the same frame would hold two steps, each passing 0.02.
    EXPECT_FLOAT_EQ(deltas[0], 0.01f) << "the fixed step times the time scale";
}

TEST_F(ActorScheduler, AFailingSetIsLoggedAndTheOthersStillRun) {
    StartScheduler();
    plat::testing::LogCapture console;
    auto one = MakeActor(1);
    RecordSet& failing = Set("f-first", Frame::Frame, Priority::Early);
    failing.during = [] { throw plat::InvalidOperationException("gone wrong"); };
    failing.AttachToUpdateFrame(one);
    Set("f-second", Frame::Frame, Priority::Late).AttachToUpdateFrame(one);
    // f-first is in the log although it throws, because a RecordSet writes its entry before it
    // calls during.
    EXPECT_EQ(RunFrame(), (Log{"f-first 1", "f-second 1"}));
    EXPECT_TRUE(console.contains("The behaviour set f-first failed for Actor (1): gone wrong"));
}

TEST_F(ActorScheduler, ATearDownFromARunningSetEndsThePassAndEveryRegistration) {
    StartScheduler();
    auto one = MakeActor(1);
    RecordSet& first = Set("f-first", Frame::Frame, Priority::Early);
    // The registrations vanish while the pass is going through them. It must stop there, reaching
    // neither f-second in the same phase nor l-late in a later one.
    first.during = [] { BehaviourSetController::TearDown(); };
    first.AttachToUpdateFrame(one);
    Set("f-second", Frame::Frame, Priority::Late).AttachToUpdateFrame(one);
    Set("l-late", Frame::LateFrame, Priority::Late).AttachToUpdateFrame(one);
    EXPECT_EQ(RunFrame(), (Log{"f-first 1"}));
    EXPECT_EQ(RunFrame(), Log{});
    // Attaching is enough to run again: a tear-down ends the registrations but not the scheduler,
    // which is not started a second time here.
    first.AttachToUpdateFrame(one);
    EXPECT_EQ(RunFrame(), (Log{"f-first 1"})) << "registrations after it run as before";
}

TEST_F(ActorScheduler, AnActorsTearDownEndsItsRegistrationsAndItsRecords) {
    StartScheduler();
    auto one = MakeActor(1);
    auto two = MakeActor(2);
    Set("f-one", Frame::Frame, Priority::Default).AttachToUpdateFrame(one);
    Set("l-two", Frame::LateFrame, Priority::Default).AttachToUpdateFrame(two);
    // Get makes the record if the actor has none yet, while Find answers null, so the check below
    // has to use Find.
    one->Data().Get<IntData>(4).Value = 9;
    // The test still holds the shared pointer, so the actor object outlives its tear-down and its
    // data can be asked afterwards.
    one->TearDown();
    EXPECT_FALSE(ActorContainer::Exists(1));
    EXPECT_EQ(one->Data().Find<IntData>(4), nullptr) << "its records are gone";
    EXPECT_EQ(RunFrame(), (Log{"l-two 2"}));
    // Ends the actors that are left, here actor 2, and with them their registrations.
    ActorContainer::TearDown();
    EXPECT_FALSE(ActorContainer::Exists(2));
    EXPECT_EQ(RunFrame(), Log{});
}

TEST_F(ActorScheduler, ADestroyedControllerOwnerStopsThePhasesAndAResetMakesANewOne) {
    StartScheduler();
    auto one = MakeActor(1);
    Set("f-one", Frame::Frame, Priority::Default).AttachToUpdateFrame(one);
    ControllerOwner* owner = BehaviourSetController::Owner();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->owner().name(), "ControllerOwner");
    // The owner drives the phases for every scene, so it must not go away with the scene it was
    // made in.
    EXPECT_TRUE(engine().scenes().is_persistent(owner->owner()));
    owner->owner().destroy();
    EXPECT_EQ(RunFrame(), (Log{"f-one 1"})) << "destroyed at the end of the frame";
    EXPECT_EQ(BehaviourSetController::Owner(), nullptr);
    EXPECT_EQ(RunFrame(), Log{});
    BehaviourSetController::Override(DataTag_Old(1), Frame::Frame);  // reaches no owner
    // The registration outlives the owner: the set is still attached, but without an owner no
    // phase runs it.
    EXPECT_TRUE(BehaviourSetController::IsAttached(engine().find_object_of_type<RecordSet>(), one, Frame::Frame));

    BehaviourSetController::Reset();
    ASSERT_NE(BehaviourSetController::Owner(), nullptr);
    harness.frame(kStep);
    // Reset dropped the old registration as well, so the set must be attached again. Had the old
    // one stayed, f-one would appear twice in the log.
    engine().find_object_of_type<RecordSet>()->AttachToUpdateFrame(one);
    EXPECT_EQ(RunFrame(), (Log{"f-one 1"}));
}

}  // namespace
}  // namespace zarn::gamecore::testing
