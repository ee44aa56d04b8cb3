// The run-over screen on the shipped screen asset, worked through the UI driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "bootstrap/model/shared_data.hpp"
#include "bootstrap/model/state_change_event.hpp"
#include "core/log/logs.hpp"
#include "meta/model/player_profile.hpp"
#include "pickups/model/run_data.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/base/format.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/testing/ui_driver.hpp"
#include "platform/text/device_locale.hpp"
#include "player/model/events/death_event.hpp"
#include "ui/framework/ui_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/configs/ui_references_config.hpp"
#include "ui/screens/screen_run_over_system.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

// Asset key of the references config, which hands over the run-over screen; the fixture and the
// load test at the end both start from it.
constexpr const char* kUIReferences = "6ecb7640dba440959fbcee21ead96fbf";

plat::testing::HarnessOptions ShippedOptions() {
    plat::testing::HarnessOptions options = UIHarnessOptions();
    options.content_root = ZARN_SOURCE_DIR "/content";
    // Assigning the callback replaces one that came with the base options, so the test types have
    // to be registered here next to the animation types.
    options.register_types = [](plat::TypeRegistry& registry) {
        RegisterTestTypes(registry);
        plat::register_anim_types(registry);
    };
    return options;
}

// The run state's UI: the UI system and the run-over system over one world, the screen loaded.
class ScreenRunOverTest : public ::testing::Test {
protected:
    // The order matters: the references must be loaded first because the system is constructed
    // from their RunOverScreen entry, and the systems are injected and initialised before Load is
    // called with them.
    void SetUp() override {
        references = harness.catalog().load<UIReferencesConfig>(plat::AssetKey(kUIReferences));
        ASSERT_TRUE(harness.complete(references));
        ASSERT_NE(references.result(), nullptr) << references.error();
        runOver = std::make_shared<ScreenRunOverSystem>(common::Logs::Default(), Views::Default(),
                                                        references.result()->RunOverScreen);
        systems.add(std::make_shared<UISystem>());
        systems.add(runOver);
        systems.inject();
        systems.init();
        auto load = runOver->Load(systems);
        ASSERT_TRUE(harness.complete(load));
        ASSERT_EQ(load.exception(), nullptr) << plat::message_of(load.exception());
        ASSERT_NE(runOver->Screen(), nullptr);
        // Tracing can be switched on only after Load, because Animator() looks the screen up by
        // name and dereferences it unchecked.
        Animator().set_trace_enabled(true);
        shared.State.Current = GameState::Run;
    }
    void TearDown() override { runOver->destroy(systems); }

    // One frame of the game: the systems, then the engine; the gameplay bus is cleared after.
    void Frame(float seconds = 0.1f) {
        // Systems run before the engine, so an event pushed before the call is seen by this
        // frame's systems, while what a click changes in the engine part reaches them in the next
        // frame.
        systems.run();
        harness.frame(seconds);
        // The state requests are copied out before ResetAll empties the bus; requests then keeps
        // them for the whole test.
        for (const StateChangeEvent& e : shared.Events.All<StateChangeEvent>()) requests.push_back(e);
        shared.Events.ResetAll();
    }
    void Die(bool canRevive, bool terminated) {
        // Events already on the bus stay ahead of this one and are handled in the same frame,
        // which lets a test stage several deaths at once.
        shared.Events.Push(DeathEvent{canRevive, terminated});
        Frame();
    }
    plat::Animator& Animator() { return *driver.find("ScreenRunOver")->get_component<plat::Animator>(); }
    int NewHighScoreTriggers() {
        // Counts over the whole trace since it was last cleared, so a test with several cases has
        // to clear it in between.
        const auto& trace = Animator().trace();
        return static_cast<int>(std::count_if(trace.begin(), trace.end(), [](const plat::AnimatorTraceEntry& e) {
            return e.kind == plat::AnimatorTraceEntry::Kind::Trigger && e.name == "NewHighScore";
        }));
    }
    std::string Text(const std::string& counter) {
        return driver.find("ScreenRunOver/" + counter)->get_component<plat::TextLabel>()->text();
    }
    bool Shown() { return driver.is_shown("ScreenRunOver"); }

    // Declaration order is construction order: the harness must exist before the driver that takes
    // its engine, and world and shared before the systems built on them.
    plat::testing::EngineHarness harness{ShippedOptions()};
    plat::LoadHandle<UIReferencesConfig> references;
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems systems{world, &shared};
    std::shared_ptr<ScreenRunOverSystem> runOver;
    plat::testing::UiDriver driver{harness.engine()};
    std::vector<StateChangeEvent> requests;
};

TEST_F(ScreenRunOverTest, OnlyADeathThatEndsTheRunShowsTheScreen) {
    // The screen stays hidden for one combination alone: a revive is possible and the run was not
    // terminated. Termination wins over a possible revive, as in the third case.
    struct Case {
        bool canRevive, terminated, shown;
    };
    for (const Case c :
         {Case{false, false, true}, Case{false, true, true}, Case{true, true, true}, Case{true, false, false}}) {
        SCOPED_TRACE(::testing::Message() << "CanRevive " << c.canRevive << " Terminated " << c.terminated);
        // The preceding case may have left the screen open, which would make the last one,
        // expected hidden, fail.
        runOver->Screen()->SetActive(false);
        Die(c.canRevive, c.terminated);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(ScreenRunOverTest, TheLastDeathOfAFrameDecides) {
    // Two deaths share one frame. A final one followed by a revivable one leaves the screen
    // hidden; the reverse order shows it.
    shared.Events.Push(DeathEvent{false, true});
    Die(true, false);
    EXPECT_FALSE(Shown());
    shared.Events.Push(DeathEvent{true, false});
    Die(false, false);
    EXPECT_TRUE(Shown());
}

// The counters count up from 0 as the show animation plays; the high score must be beaten, and
// it is the stored one from before the run.
TEST_F(ScreenRunOverTest, TheCountersCountUpAndOnlyABeatenHighScoreIsCelebrated) {
    struct Case {
        const char* name;
        std::int32_t coins, score, stored;
        bool terminated;
        int celebrated;
    };
    // The comparison is strict: 0 against 0 and 1500 against 1500 do not count as beaten, 1501
    // against 1500 does.
    const Case cases[] = {
        {"a terminated run without score", 0, 0, 0, true, 0},
        {"equal to the high score", 40, 1500, 1500, false, 0},
        {"above the high score", 1234, 1501, 1500, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Hiding the screen and clearing the trace keep the previous case from supplying the shown
        // state or a trigger.
        runOver->Screen()->SetActive(false);
        Animator().clear_trace();
        // Run data and stored high score must be in place before Die, since its frame already
        // opens the screen.
        shared.Run->Coins = c.coins;
        shared.Run->Score = c.score;
        shared.Profile->SetCurrentCharacterHighscore(c.stored);
        Die(false, c.terminated);
        ASSERT_TRUE(Shown());
        EXPECT_EQ(Text("Coins"), "0");
        EXPECT_EQ(Text("Score"), "0");
        // Twelve frames of 0.1 seconds give the count 1.2 seconds to reach its final values.
        for (int i = 0; i < 12; ++i) Frame();
        // The expected text is formatted with the device's culture too, so the group separator in
        // 1234 matches on a machine with another locale.
        EXPECT_EQ(Text("Coins"), plat::to_text(c.coins, "N0", plat::text::current_culture()));
        EXPECT_EQ(Text("Score"), plat::to_text(c.score, "N0", plat::text::current_culture()));
        EXPECT_EQ(Text("ScoreOutline"), Text("Score"));
        EXPECT_EQ(NewHighScoreTriggers(), c.celebrated);
    }
}

// The run is banked on entering RunOver: a press before that is ignored and leaves the button
// usable; once there, the first press asks for the way home and locks the button.
TEST_F(ScreenRunOverTest, ContinueActsOnceAndOnlyOnceTheRunIsOver) {
    Die(false, false);
    ASSERT_TRUE(Shown());
    driver.press("ScreenRunOver/Continue");
    Frame();
    Frame();
    EXPECT_TRUE(requests.empty()) << "still in Run";
    // An empty reason means the button can be pressed, so the ignored press did not lock it.
    EXPECT_EQ(driver.why_not_pressable("ScreenRunOver/Continue"), "");

    shared.State.Current = GameState::RunOver;
    driver.press("ScreenRunOver/Continue");
    Frame();
    Frame();
    runOver->Screen()->OnContinue();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].NextState, GameState::Transition);
    EXPECT_NE(driver.why_not_pressable("ScreenRunOver/Continue"), "");
}

TEST(ScreenRunOverLoad, FailsWithoutAUIEntity) {
    plat::testing::EngineHarness harness{ShippedOptions()};
    auto references = harness.catalog().load<UIReferencesConfig>(plat::AssetKey(kUIReferences));
    ASSERT_TRUE(harness.complete(references));
    plat::ecs::World world;
    SharedData shared;
    plat::ecs::Systems systems{world, &shared};
    auto runOver = std::make_shared<ScreenRunOverSystem>(common::Logs::Default(), Views::Default(),
                                                         references.result()->RunOverScreen);
    // No UISystem is added and init is not called, so Load meets a world without the UI entity it
    // needs.
    systems.add(runOver);
    systems.inject();
    auto load = runOver->Load(systems);
    // A failed load still completes; the failure shows in its exception, which is therefore
    // checked separately. The destroy call below must cope with a screen that was never loaded.
    ASSERT_TRUE(harness.complete(load));
    EXPECT_NE(load.exception(), nullptr);
    runOver->destroy(systems);
}

}  // namespace
}  // namespace zarn::tubeway2::testing
