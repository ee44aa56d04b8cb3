/*
 * Checks how raw window events become screen touches, key events and application events.
 * WindowInput scales mouse pixels to the engine's screen, filters key repeats and repeated focus
 * news, and passes mouse and keys to a KeyToTouchMapper, which injects them. As in the engine's
 * real loop, results appear in Input only after a step.
 */
#include "platform/input/window_input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_injector.hpp"
#include "platform/input/key_to_touch_mapper.hpp"

namespace plat::testing {
namespace {

TEST(WindowToScreen, ScalesEachAxisAndFlipsToABottomLeftOrigin) {
    struct Case {
        const char* what;
        Vec2 window_size, pixel, screen;
    };
    // The 1440 x 3200 reference screen; a 450 x 1000 window pixel is 3.2 screen pixels wide.
    const Case cases[] = {
        {"top left pixel", {450, 1000}, {0, 0}, {1.6f, 3198.4f}},
        {"bottom right pixel", {450, 1000}, {449, 999}, {1438.4f, 1.6f}},
        {"a pixel past the middle", {450, 1000}, {225, 500}, {721.6f, 1598.4f}},
        {"a window widened to 900", {900, 1000}, {450, 0}, {720.8f, 3198.4f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The centre of the pixel is what gets mapped: pixel (0, 0) gives x 0.5 * 3.2 = 1.6 and y
        // (1000 - 0.5) * 3.2 = 3198.4. At a width of 900 the x scale falls to 1.6, so pixel 450
        // gives 450.5 * 1.6 = 720.8.
        const Vec2 s = window_to_screen(c.pixel, c.window_size, Vec2(1440, 3200));
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    }
}

struct WindowInputTest : ::testing::Test {
    Engine engine{EngineConfig{}};  // 1440 x 3200
    InputInjector inject{engine};
    KeyToTouchMapper mapper{inject, engine.screen()};
    WindowInput window{mapper, engine.application(), engine.screen()};
    const Input& input = Input::of(engine);

    // Mouse pixels are scaled by the window size, so it is set before any event; 450 x 1000 gives
    // 3.2 on both axes.
    void SetUp() override { window.set_window_size(450, 1000); }
    void step() { engine.step(1.0f / 60.0f); }
};

TEST_F(WindowInputTest, TheMouseTouchesAtTheScreenPixelUnderIt) {
    window.mouse_button(Vec2(0, 999), true);
    window.mouse_move(Vec2(449, 999));
    window.mouse_button(Vec2(449, 999), false);
    step();
    ASSERT_EQ(input.touch_count(), 1);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
    EXPECT_NEAR(input.touch(0).position.x, 1.6f, 1e-3f);
    EXPECT_NEAR(input.touch(0).position.y, 1.6f, 1e-3f);
    step();
    EXPECT_NEAR(input.touch(0).position.x, 1438.4f, 1e-3f);
    step();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowInputTest, RepeatsOfAHeldKeyNeitherDelayItsReleaseNorSwipeAgain) {
    // Every repeat queued as a press would hold the release back a frame each.
    window.key(KeyCode::F1, true, false);
    // The third argument marks a repeat of a key that is already held.
    for (int i = 0; i < 5; ++i) window.key(KeyCode::F1, true, true);
    window.key(KeyCode::F1, true, false);  // a second down without an up
    window.key(KeyCode::F1, false, false);
    step();
    EXPECT_TRUE(input.key_down(KeyCode::F1));
    step();
    EXPECT_TRUE(input.key_up(KeyCode::F1)) << "released in the next frame";

    // An arrow held past its swipe: the repeats would be lane change after lane change.
    window.key(KeyCode::LeftArrow, true, false);
    // Ten frames outlast one swipe, so any repeat that got through would begin another touch and
    // raise the count above 1.
    int began = 0;
    for (int frame = 0; frame < 10; ++frame) {
        window.key(KeyCode::LeftArrow, true, true);
        step();
        for (int t = 0; t < input.touch_count(); ++t) began += input.touch(t).phase == TouchPhase::Began;
    }
    window.key(KeyCode::LeftArrow, false, false);
    EXPECT_EQ(began, 1);

    // An up of a key that is not down passes nothing; the next press counts again.
    window.key(KeyCode::F2, false, false);
    window.key(KeyCode::F1, true, false);
    step();
    EXPECT_FALSE(input.key_up(KeyCode::F2));
    EXPECT_TRUE(input.key_down(KeyCode::F1));
}

// The log must be set before the first event arrives, because the handlers use it unchecked.
struct AppEvents final : Component {
    std::vector<std::string>* log = nullptr;
    void on_app_focus(bool focused) override { log->push_back(focused ? "focus" : "defocus"); }
    void on_app_quit() override { log->push_back("quit"); }
};

TEST_F(WindowInputTest, FocusChangesReachTheGameOnceAndClosingDefocusesBeforeQuitting) {
    std::vector<std::string> log;
    engine.create_object("Listener").add_component<AppEvents>().log = &log;
    step();
    window.focus(true);  // focused from the start: nothing to tell
    window.focus(false);
    window.focus(false);
    step();
    window.focus(true);
    step();
    // The window is focused again here, so closing has a focus to take away first. The request to
    // quit shows at once; the log is compared after one more step.
    window.close();
    EXPECT_TRUE(engine.application().quit_requested());
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"defocus", "focus", "defocus", "quit"}));
}

}  // namespace
}  // namespace plat::testing
