// The shipped home screen in the shipped game: the touch area starts the run, the screen stays
// through the intro and the run without starting again, and leaving the run unloads it.
#include <gtest/gtest.h>

#include <vector>

#include "bootstrap/model/state_change_event.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/ui_driver.hpp"
#include "shipped_content_options.hpp"
#include "shipped_game.hpp"
#include "ui/screens/screen_main.hpp"

namespace zarn::tubeway2 {
namespace {

TEST(HomeScreen, ThePlayTouchLeadsIntoTheRunOnce) {
    plat::testing::EngineHarness harness(ShippedContentOptions());
    Services services;
    auto systems = StartShippedGame(harness, services);
    ASSERT_NE(systems, nullptr);
    plat::testing::UiDriver driver(harness.engine());
    ASSERT_TRUE(harness.until(
        [&] {
            return systems->States().Current() == GameState::Home &&
                   driver.why_not_pressable("ScreenMain/TapToStart").empty();
        },
        300))
        << driver.why_not_pressable("ScreenMain/TapToStart");
    EXPECT_EQ(driver.text_of("ScreenMain/Header/Coins"), "0");

    driver.press("ScreenMain/TapToStart");
    std::vector<GameState> states;
    ASSERT_TRUE(harness.until(
        [&] {
            // None while a switch loads.
            const GameState now = systems->States().Current();
            if (now != GameState::None && (states.empty() || states.back() != now)) states.push_back(now);
            return now == GameState::Run;
        },
        300));
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Home, GameState::HomeToRun, GameState::Run}));

    // The screen is still loaded in the run; a touch that reaches it does not switch back.
    plat::SceneObject* root = driver.find("ScreenMain");
    ASSERT_NE(root, nullptr);
    root->get_component<ScreenMain>()->onTapToStartTouched().invoke();
    harness.frames(5);
    EXPECT_EQ(systems->States().Current(), GameState::Run);

    systems->Shared().Events.Push(StateChangeEvent(GameState::RunOver));
    ASSERT_TRUE(harness.until([&] { return systems->States().Current() == GameState::RunOver; }, 60));
    harness.frame();
    EXPECT_EQ(driver.find("ScreenMain"), nullptr) << "leaving the run unloads the home screen";
}

}  // namespace
}  // namespace zarn::tubeway2
