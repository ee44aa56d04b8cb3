/*
 * Checks how buffered screen events reach the screens registered in an ECS world. The fixture
 * initialises a group holding the UI system, and the tests then register screens under tags, push
 * events into the shared buffer and run the group. What happened is read from the screens' state,
 * the captured log and ScreenTrace, a global list that has to be cleared before each exact
 * comparison. The timing test builds its own engine with three groups run in a fixed order, to
 * show which pushes are applied in the same frame and which wait for the next.
 */
#include "ui/framework/ui_system.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tags/data_tags.hpp"
#include "platform/base/format.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/log_capture.hpp"
#include "ui/framework/screen_registration.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using Screens = common::DataTags::Screens;
using ScreenEvents = common::event::EventComponent<UIScreenEvent>;

// A world with the UI system's group, and screens made in place (inactive, never woken).
class UISystemTest : public UITest {
protected:
    // The group has to be initialised before a test registers a screen or asks for the buffer.
    // From here on the world holds the one entity with UIComponent.
    UISystemTest() {
        early.add(ui);
        early.inject();
        early.init();
    }

    // The object gets its active state before the component is added, so an inactive screen is
    // neither woken nor enabled by being made. An active one is, and leaves lines in the trace
    // that the caller has to clear. The name is what the trace lines begin with.
    TestScreen& MakeScreen(const std::string& name, common::DataTag tag, bool active = false) {
        plat::SceneObject& o = harness.engine().create_object(name);
        o.set_active(active);
        TestScreen& screen = o.add_component<TestScreen>();
        UIScreenRegistration::RegisterScreen(world, tag, screen);
        return screen;
    }

    // Looks the buffer up afresh on every call and takes the first entity that has one, so no test
    // holds a reference across a run.
    ScreenEvents& Buffer() {
        return world.pool<ScreenEvents>().get(world.filter(plat::ecs::Mask().inc<ScreenEvents>()).first());
    }

    static UIScreenEvent Event(common::DataTag tag, std::shared_ptr<Context> context, bool open) {
        return UIScreenEvent{tag, std::move(context), open};
    }

    plat::ecs::World world;
    std::shared_ptr<UISystem> ui = std::make_shared<UISystem>();
    plat::ecs::Systems early{world};
};

TEST_F(UISystemTest, ItAppliesTheBufferedEventsInPushOrder) {
    const auto plain = [] { return std::make_shared<Context>(); };
    // The flag becomes ActivateImmideatly: true lets the UI system show the screen itself, false
    // leaves that to the screen.
    const auto named = [](const char* name, bool activate = true) {
        return std::make_shared<TestContext>(name, activate);
    };
    struct Case {
        const char* name;
        bool startsActive;
        std::vector<UIScreenEvent> events;
        std::vector<std::string> trace;
        bool endsActive;
    };
    // A context line states whether the screen was active at the moment it was handed over, so the
    // suffix proves the order of the steps. "S context a (active)" means shown before the context
    // came, and "S context plain (inactive)" means hidden before it. With activation switched off
    // the context still arrives, but the screen is not even woken.
    const std::vector<Case> cases = {
        {"open, activating at once: shown, then handed the context",
         false,
         {Event(Screens::ScoreLadder, named("a"), true)},
         {"S woke", "S enabled", "S context a (active)"},
         true},
        {"open, the screen activates itself: Active untouched",
         false,
         {Event(Screens::ScoreLadder, named("a", false), true)},
         {"S context a (inactive)"},
         false},
        {"close: hidden first, then handed the close event's context",
         true,
         {Event(Screens::ScoreLadder, plain(), false)},
         {"S disabled", "S context plain (inactive)"},
         false},
        {"open then close in one frame: inactive, both contexts in order",
         false,
         {Event(Screens::ScoreLadder, named("a"), true), Event(Screens::ScoreLadder, named("b"), false)},
         {"S woke", "S enabled", "S context a (active)", "S disabled", "S context b (inactive)"},
         false},
        {"an unregistered tag is dropped", false, {Event(Screens::ScreenShop, named("a"), true)}, {}, false},
        {"the home and run screens are not registered: nothing",
         false,
         {Event(Screens::Main, named("a"), true), Event(common::DataTag(), named("b"), true)},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenTrace().clear();
        // The screen starts in place without trace of its own.
        TestScreen& screen = MakeScreen("S", Screens::ScoreLadder, c.startsActive);
        // An active start has just recorded "S woke" and "S enabled", which are not part of the
        // expected trace.
        ScreenTrace().clear();
        plat::testing::LogCapture log;
        // All events of a case go in before the single run, so open then close is handled within
        // one frame and still leaves both steps in the trace.
        for (const UIScreenEvent& e : c.events) Buffer().Push(e);
        early.run();
        EXPECT_EQ(ScreenTrace(), c.trace);
        EXPECT_EQ(screen.Active(), c.endsActive);
        EXPECT_TRUE(Buffer().Empty()) << "the buffer is cleared in the same run";
        // Holds for the unregistered tags as well: their events are dropped without an error,
        // unlike those of a registered screen that is gone.
        EXPECT_EQ(log.count(plat::LogSeverity::Error), 0u);
        screen.owner().destroy();
        // Lets the destroy finish, so the next case registers its screen under the same tag with
        // the old one gone.
        harness.frame();
    }
}

TEST_F(UISystemTest, AnEventWithoutAContextIsAppliedAsAPlainOneWithAnError) {
    TestScreen& screen = MakeScreen("S", Screens::PauseScreen);
    plat::testing::LogCapture log;
    Buffer().Push(Event(Screens::PauseScreen, nullptr, true));
    early.run();
    EXPECT_TRUE(screen.Active());
    // The screen is still handed a context in place of the null one: a default Context, whose
    // ActivateImmideatly is true. That is why the screen ends up active.
    ASSERT_EQ(screen.Contexts.size(), 1u);
    ASSERT_NE(screen.Contexts[0], nullptr);
    EXPECT_TRUE(screen.Contexts[0]->ActivateImmideatly);
    EXPECT_TRUE(log.contains("has no context")) << "the error names the event";
    EXPECT_TRUE(log.contains(plat::to_text(common::DataTag(Screens::PauseScreen))));
}

TEST_F(UISystemTest, AGoneScreensEventIsSkippedWithAnErrorAndTheOthersApplied) {
    TestScreen& gone = MakeScreen("Gone", Screens::Revive);
    TestScreen& kept = MakeScreen("Kept", Screens::RunOver);
    // Only the object is destroyed. The tag stays registered, so the event below still finds an
    // entry, but one whose screen no longer exists.
    gone.owner().destroy();
    harness.frame();
    plat::testing::LogCapture log;
    // The gone screen's event is pushed first, so an error that ended the run would leave the
    // other screen closed.
    Buffer().Push(Event(Screens::Revive, std::make_shared<Context>(), true));
    Buffer().Push(Event(Screens::RunOver, std::make_shared<Context>(), true));
    early.run();
    EXPECT_TRUE(kept.Active());
    EXPECT_TRUE(log.contains("is gone"));
}

// Pushed while the buffer is applied (from a context or an activation handler): applied in the
// next run, not cleared with the buffer.
TEST_F(UISystemTest, EventsPushedWhileApplyingWaitForTheNextRun) {
    TestScreen& ladder = MakeScreen("Ladder", Screens::ScoreLadder);
    TestScreen& reward = MakeScreen("Reward", Screens::ScreenReward);
    TestScreen& shop = MakeScreen("Shop", Screens::ScreenShop);
    // Opening the ladder enables it first and hands it the context second, so the shop event is
    // pushed before the reward event. If they were applied in the same run, both screens would be
    // active after it. If the buffer were simply emptied at the end, the count below would be 0.
    ladder.OnApplyContext = [&] {
        Buffer().Push(Event(Screens::ScreenReward, std::make_shared<TestContext>("r"), true));
    };
    ladder.OnEnabled = [&] { Buffer().Push(Event(Screens::ScreenShop, std::make_shared<TestContext>("s"), true)); };
    Buffer().Push(Event(Screens::ScoreLadder, std::make_shared<TestContext>("l"), true));
    early.run();
    EXPECT_TRUE(ladder.Active());
    EXPECT_FALSE(reward.Active());
    EXPECT_FALSE(shop.Active());
    EXPECT_EQ(Buffer().Count(), 2) << "both kept, in push order";
    // The shop and the reward have no handlers of their own, so this run pushes nothing new and
    // the buffer ends empty.
    early.run();
    EXPECT_TRUE(shop.Active());
    EXPECT_TRUE(reward.Active());
    EXPECT_TRUE(Buffer().Empty());
}

// Pushes one named event in the given frames.
class PushSystem final : public common::EcsSystem<PushSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PushSystem";
    // The frame is held by reference: each run reads the caller's current counter, which has to
    // outlive the system.
    PushSystem(std::string name, const int& frame) : _name(std::move(name)), _frame(frame) {}
    void run(plat::ecs::Systems&) override {
        // The context's name joins the system's name and the frame, such as "early1", so a trace
        // line tells who pushed the event and when.
        UIScreenRegistration::PushScreenEvent(
            *_uis, *_buffers,
            UIScreenEvent{Screens::ScoreLadder, std::make_shared<TestContext>(_name + std::to_string(_frame)), true});
    }

private:
    std::string _name;
    const int& _frame;
    plat::ecs::InjectFilter<plat::ecs::Inc<UIComponent>> _uis{this};
    plat::ecs::InjectPool<ScreenEvents> _buffers{this};
};

TEST(UISystemTiming, PushedBeforeTheUISystemAppliesInTheFrameLaterPushesInTheNext) {
    plat::testing::EngineHarness harness(UIHarnessOptions());
    ScreenTrace().clear();
    int frame = 0;
    plat::ecs::World world;
    plat::ecs::Systems early(world), state(world), late(world);
    // Added before the UI system, so within one run of the group its event is already buffered
    // when the buffer is applied.
    early.add(std::make_shared<PushSystem>("early", frame));
    early.add(std::make_shared<UISystem>());
    state.add(std::make_shared<PushSystem>("state", frame));
    late.add(std::make_shared<PushSystem>("late", frame));
    for (plat::ecs::Systems* group : {&early, &state, &late}) {
        group->inject();
        group->init();
    }
    plat::SceneObject& o = harness.engine().create_object("S");
    o.set_active(false);
    UIScreenRegistration::RegisterScreen(world, Screens::ScoreLadder, o.add_component<TestScreen>());
    std::vector<std::vector<std::string>> applied;
    // Counts with the outer variable, because the push systems refer to it. A counter declared in
    // the loop would leave them reading 0.
    for (frame = 1; frame <= 2; ++frame) {
        ScreenTrace().clear();
        early.run();
        state.run();
        late.run();
        std::vector<std::string> contexts;
        // Keeps only the context lines and cuts them after "context ", which is 8 characters long:
        // "S context early1 (active)" becomes "early1 (active)". The woke and enabled lines of the
        // first opening drop out.
        for (const std::string& line : ScreenTrace())
            if (line.find(" context ") != std::string::npos) contexts.push_back(line.substr(line.find("context ") + 8));
        applied.push_back(contexts);
    }
    EXPECT_EQ(applied[0], (std::vector<std::string>{"early1 (active)"}));
    // The events left over from frame 1 were buffered before early2 was pushed, so they are
    // applied ahead of it.
    EXPECT_EQ(applied[1], (std::vector<std::string>{"state1 (active)", "late1 (active)", "early2 (active)"}));
}

TEST_F(UISystemTest, DestroyRemovesTheUIEntity) {
    EXPECT_EQ(world.filter(plat::ecs::Mask().inc<UIComponent>()).size(), 1);
    // The entity counted above comes from init alone, as no run has taken place. The world
    // outlives the group, so it can still be asked afterwards.
    early.destroy();
    EXPECT_EQ(world.filter(plat::ecs::Mask().inc<UIComponent>()).size(), 0);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
