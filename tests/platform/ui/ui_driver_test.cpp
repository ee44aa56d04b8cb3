/*
 * Drives a small UI scene through UiDriver, by path, and checks what the driver finds, presses,
 * slides and reports. The base fixture builds the layers, screens and controls, and the slider
 * fixture adds one more control to the same screen. A press or slide is only requested by the
 * driver call; the frames run afterwards deliver it, two of them for down and up. Requests that
 * cannot work throw at once with a reason, which the tests compare word for word.
 */
#include "platform/testing/ui_driver.hpp"

#include <gtest/gtest.h>

#include "platform/sys/json.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text_label.hpp"
#include "platform/ui/toggle.hpp"
#include "ui_scene.hpp"

namespace plat::testing {
namespace {

// Two layers with a screen each; "Main" holds the buttons under test.
class UiDriverTest : public ::testing::Test {
protected:
    UiDriverTest() {
        RectTransform& low = scene.stretched("default", scene.root());
        // Created after "default", so it is the later sibling and lies above it. That is what lets
        // the dialog cover the buttons of "Main".
        RectTransform& high = scene.stretched("popup", scene.root());
        RectTransform& main = scene.stretched("Main", low);
        RectTransform& dialog = scene.stretched("Dialog", high);
        // Starts inactive, since its background would otherwise cover the shop button: 2000 units
        // square around (720, 1600) spans y 600 to 2600, and the button sits at y 2000.
        dialog.owner().set_active(false);
        scene.image("_background", dialog, Vec2(0.0f), Vec2(2000.0f));
        shop = &scene.button("_btnShop", main, Vec2(0.0f, 400.0f), Vec2(200.0f, 100.0f));
        shop->on_click().add_listener([this] { ++shop_clicks; });
        scene.button("_btnOff", main, Vec2(0.0f, 0.0f), Vec2(200.0f, 100.0f)).owner().set_active(false);
        scene.button("_btnLocked", main, Vec2(0.0f, -400.0f), Vec2(200.0f, 100.0f)).set_interactable(false);
        SceneObject& label = scene.rect("_title", main, Vec2(0.0f, 800.0f), Vec2(400.0f, 100.0f)).owner();
        label.add_component<TextLabel>().set_text("Dasher");
        SceneObject& toggle = scene.rect("_music", main, Vec2(0.0f, -800.0f), Vec2(100.0f)).owner();
        // The Image gives the toggle a graphic for the pointer to hit, as UiScene::button does for
        // buttons.
        toggle.add_component<Image>();
        toggle.add_component<Toggle>();
    }

    // Must stay declared before the driver, whose initialiser calls scene.engine(); members are
    // initialised in declaration order.
    UiScene scene;
    UiDriver driver{scene.engine()};
    Button* shop = nullptr;
    int shop_clicks = 0;
};

// The same button answers to a path from its screen and to one that starts at the layer. Its
// centre is the canvas centre plus its offset: (720, 1600 + 400) = (720, 2000).
TEST_F(UiDriverTest, APressByPathRunsTheButtonsListener) {
    ASSERT_EQ(driver.find("Main/_btnShop"), &shop->owner());
    EXPECT_EQ(driver.find("default/Main/_btnShop"), &shop->owner());
    EXPECT_EQ(driver.find("Main/_none"), nullptr);
    EXPECT_EQ(driver.centre_of("Main/_btnShop"), Vec2(720.0f, 2000.0f));
    driver.press("Main/_btnShop");
    scene.harness.frame();
    EXPECT_EQ(shop_clicks, 0) << "down in the first frame";
    scene.harness.frame();
    EXPECT_EQ(shop_clicks, 1) << "up, and so clicked, in the second";
}

TEST_F(UiDriverTest, APressThatCouldNotReachTheControlFailsNamingWhy) {
    // From here the dialog's background lies over all three buttons. The inactive and locked ones
    // still expect their own reasons, so those take precedence over being covered.
    scene.root().find("popup/Dialog")->owner().set_active(true);
    struct Case {
        const char* path;
        std::string why;
    };
    const Case cases[] = {
        {"Main/_btnShop", "'Main/_btnShop' is covered by 'popup/Dialog/_background'."},
        {"Main/_btnOff", "'Main/_btnOff' is not active."},
        {"Main/_btnLocked", "'Main/_btnLocked' is not interactable."},
        {"Main/_missing", "No UI object at 'Main/_missing'."},
    };
    for (const Case& c : cases) {
        // The query and the exception thrown by press must give the same text, so both are
        // compared with one expected string.
        EXPECT_EQ(driver.why_not_pressable(c.path), c.why);
        try {
            driver.press(c.path);
            // Reached when press does not throw. ADD_FAILURE records the failure without throwing,
            // so the handler below does not see it.
            ADD_FAILURE() << c.path << " was pressed";
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.why);
        }
    }
    // The button's own flag stays on here, so the reason has to name the ancestor that is switched
    // off.
    scene.root().find("default/Main")->owner().set_active(false);
    EXPECT_EQ(driver.why_not_pressable("Main/_btnShop"), "'Main/_btnShop' is not active: 'default/Main' is inactive.");
    // Two frames are enough for a press to become a click, so a count of 0 shows that the refused
    // presses left nothing queued.
    scene.harness.frames(2);
    EXPECT_EQ(shop_clicks, 0);
}

// Two canvases each with a "Main" screen: a path names the first active match in draw order,
// which follows the canvases' sort orders as they change, and an inactive match only when no
// active one exists.
TEST_F(UiDriverTest, APathFindsTheFirstActiveMatchInDrawOrder) {
    SceneObject& top = scene.engine().create_object("Overlay", nullptr, RectTransform::factory());
    Canvas& overlay = top.add_component<Canvas>();
    RectTransform& layer = scene.stretched("overlay", top.transform());
    RectTransform& main = scene.stretched("Main", layer);
    // Shares the path "Main/_btnShop" with the fixture's button, so the canvas order and the
    // active flags decide which of the two is found.
    SceneObject& other = scene.button("_btnShop", main, Vec2(0.0f), Vec2(10.0f)).owner();
    SceneObject& mine = shop->owner();
    struct Case {
        int overlay_order;
        bool mine_active, other_active;
        SceneObject* expected;
    };
    const Case cases[] = {
        {1, true, true, &mine},     {-1, true, true, &other},  // the later canvas now draws first
        {-1, false, true, &other},  {1, false, true, &other},  // the only active one
        {1, false, false, &mine},                              // no active one: the first inactive
        {-1, false, false, &other},
    };
    for (const Case& c : cases) {
        // All three settings are applied afresh for each row, so no row depends on the state left
        // by the one before.
        overlay.set_sort_order(c.overlay_order);
        mine.set_active(c.mine_active);
        other.set_active(c.other_active);
        EXPECT_EQ(driver.find("Main/_btnShop"), c.expected) << c.overlay_order << c.mine_active << c.other_active;
        // One active match on either canvas is enough for the path to count as shown, whichever
        // draws first.
        EXPECT_EQ(driver.is_shown("Main/_btnShop"), c.mine_active || c.other_active);
    }
    // A match under an inactive screen is inactive though its own flag is on.
    SceneObject& mine_screen = scene.root().find("default/Main")->owner();
    // Puts the fixture's canvas first again with both buttons on. Its button would win by order,
    // so finding the other one below is due to the inactive screen alone.
    overlay.set_sort_order(1);
    mine.set_active(true);
    other.set_active(true);
    mine_screen.set_active(false);
    EXPECT_EQ(driver.find("Main/_btnShop"), &other);
    other.set_active(false);
    EXPECT_EQ(driver.find("Main/_btnShop"), &mine) << "no active one: the first inactive";
    EXPECT_FALSE(driver.is_shown("Main/_btnShop"));
    // Switched back on because the screen lists below expect both "Main" screens.
    mine_screen.set_active(true);

    scene.stretched("Toast", layer);
    overlay.set_sort_order(1);
    // Screens are listed by name in draw order, and equal names are kept apart as separate
    // entries. "Dialog" is missing because it is still inactive.
    EXPECT_EQ(driver.active_screens(), (std::vector<std::string>{"Main", "Main", "Toast"}));
    overlay.set_sort_order(-1);
    EXPECT_EQ(driver.active_screens(), (std::vector<std::string>{"Main", "Toast", "Main"}));
    // Switches off the overlay's "Main". With the overlay drawing first, its "Toast" now precedes
    // the fixture's "Main".
    main.owner().set_active(false);
    EXPECT_EQ(driver.active_screens(), (std::vector<std::string>{"Toast", "Main"}));
}

TEST_F(UiDriverTest, TextsTogglesScreensAndTheDump) {
    EXPECT_EQ(driver.text_of("Main/_title"), "Dasher");
    // The button exists but carries no TextLabel, so asking for its text is an error and not an
    // empty string.
    EXPECT_THROW(driver.text_of("Main/_btnShop"), InvalidOperationException);
    EXPECT_TRUE(driver.is_shown("Main/_btnShop"));
    EXPECT_FALSE(driver.is_shown("Main/_btnOff"));
    EXPECT_EQ(driver.active_screens(), std::vector<std::string>{"Main"});

    driver.set_toggle("Main/_music", true);
    scene.harness.frames(2);
    EXPECT_TRUE(scene.root().find("default/Main/_music")->owner().get_component<Toggle>()->is_on());
    // A second press would flip the toggle off again, so the value still being on after two more
    // frames shows that none was sent.
    driver.set_toggle("Main/_music", true);  // already on: no press
    scene.harness.frames(2);
    EXPECT_TRUE(scene.root().find("default/Main/_music")->owner().get_component<Toggle>()->is_on());

    const sys::JsonValue dump = sys::parse_json(driver.dump());
    // The "popup" layer adds no entry, since its one screen is inactive.
    ASSERT_EQ(dump["screens"].size(), 1u);
    const sys::JsonValue& main = dump["screens"][0];
    EXPECT_EQ(main["layer"], "default");
    EXPECT_EQ(main["screen"]["name"], "Main");
    std::vector<std::string> children;
    for (const auto& c : main["screen"]["children"]) children.push_back(c["name"].get<std::string>());
    // Sibling order is kept. "_btnOff" is dropped for being inactive, while "_btnLocked" stays, as
    // a locked control is still visible. The indexes used below follow this list.
    EXPECT_EQ(children, (std::vector<std::string>{"_btnShop", "_btnLocked", "_title", "_music"})) << "visible only";
    EXPECT_EQ(main["screen"]["children"][1]["interactable"], false);
    EXPECT_EQ(main["screen"]["children"][2]["text"], "Dasher");
    EXPECT_EQ(main["screen"]["children"][3]["isOn"], true);
    // The lower corner comes first, then the size: 720 - 100 = 620 and 2000 - 50 = 1950.
    EXPECT_EQ(main["screen"]["children"][0]["rect"], sys::parse_json("[620, 1950, 200, 100]"));
}

// An age slider of 0 to 65 over 300 pixels: 65/300 of a year a pixel, so most values have no
// point of their own and the driver must not land a hair below one.
class UiDriverSliderTest : public UiDriverTest {
protected:
    // The base constructor has already run, so "default/Main" exists and can be looked up. The
    // slider lies at y 1200 above the centre, clear of the other controls.
    UiDriverSliderTest() {
        RectTransform& main = static_cast<RectTransform&>(*scene.root().find("default/Main"));
        SceneObject& o = scene.rect("_sliderAge", main, Vec2(0.0f, 1200.0f), Vec2(300.0f, 40.0f)).owner();
        o.add_component<Image>();
        slider = &o.add_component<Slider>();
        slider->set_max_value(65.0f);
        // At the maximum the handle reaches past the slider's end, the one place that end takes a touch.
        scene.image("_handle", o.transform(), Vec2(150.0f, 0.0f), Vec2(20.0f, 40.0f));
    }
    Slider* slider = nullptr;
};

TEST_F(UiDriverSliderTest, ASlideTapsThePointThatGivesTheValue) {
    // Whole pixels are too coarse: 30 lies at 30 / 65 * 300 = 138.46 pixels, where pixel 138 gives
    // 29.9 and shows as 29, and pixel 139 gives 30.12, outside the tolerance below. 0 and 65 test
    // the two ends, and 30.9 checks that the shown age is cut and not rounded.
    for (const float value : {30.0f, 0.0f, 65.0f, 16.0f, 15.0f, 30.9f, 32.5f}) {
        SCOPED_TRACE(value);
        driver.set_slider("Main/_sliderAge", value);
        scene.harness.frames(2);
        // Never below the request, since even a tiny shortfall at a whole number would lower the
        // truncated age by one.
        EXPECT_GE(slider->value(), value);
        EXPECT_LT(slider->value(), value + 0.01f) << "the point next to the value's";
        EXPECT_EQ(static_cast<int>(slider->value()), static_cast<int>(value)) << "the age the screen shows";
    }
}

TEST_F(UiDriverSliderTest, ASlideIsStrictAtItsPointAndRefusesWhatTheSliderCannotTake) {
    // A cover over the slider's left half: a slide there fails, one to the right half lands.
    scene.image("_cover", static_cast<RectTransform&>(*scene.root().find("default/Main")), Vec2(-75.0f, 1200.0f),
                Vec2(150.0f, 40.0f));
    struct Case {
        const char* path;
        float value;
        std::string why;
    };
    // The cover spans pixels 0 to 150 of the slider. Value 10 lies at about 46 and is blocked,
    // although the slider's centre line and right half are open to the driver.
    const Case cases[] = {
        {"Main/_sliderAge", 10.0f, "'Main/_sliderAge' is covered by 'default/Main/_cover'."},
        {"Main/_sliderAge", 66.0f, "'Main/_sliderAge' cannot be set to 66: it takes 0 to 65."},
        {"Main/_sliderAge", -1.0f, "'Main/_sliderAge' cannot be set to -1: it takes 0 to 65."},
        {"Main/_btnShop", 1.0f, "'Main/_btnShop' is not a slider."},
        {"Main/_none", 1.0f, "No UI object at 'Main/_none'."},
    };
    for (const Case& c : cases) {
        try {
            driver.set_slider(c.path, c.value);
            ADD_FAILURE() << c.path << " was set to " << c.value;
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(std::string(e.what()), c.why);
        }
    }
    // Gives any wrongly queued slide time to act before the value is checked to be still at its
    // start.
    scene.harness.frames(2);
    EXPECT_EQ(slider->value(), 0.0f);
    // 50 lies at about pixel 231, to the right of the cover, so the same slider accepts it.
    driver.set_slider("Main/_sliderAge", 50.0f);
    scene.harness.frames(2);
    EXPECT_GE(slider->value(), 50.0f);

    slider->set_interactable(false);
    // 60 is in range and lies at about pixel 277, clear of the cover, so the refusal comes from
    // the interactable flag.
    EXPECT_THROW(driver.set_slider("Main/_sliderAge", 60.0f), InvalidOperationException);
}

}  // namespace
}  // namespace plat::testing
