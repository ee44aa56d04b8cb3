/*
 * Checks which object takes a press or a raycast when several screens lie over the same point. A
 * shared fixture loads a home screen and a dialogue on two layers, and both stay inactive until a
 * test or the fixture activates them. The tests then press buttons by path through the driver, or
 * list what a raycast at a button's centre hits, front to back. Which screens are active, and in
 * what order they lie, decides each result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/ui_driver.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/event_system.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/ui_root.hpp"
#include "ui_test_support.hpp"

namespace zarn::tubeway2::testing {
namespace {

using plat::testing::ObjectNode;

// Builds a 300 by 120 object at the given anchored position. The Image gives it a graphic that a
// raycast can hit, and a non-empty `extra` adds one more component by name, such as Button.
ObjectNode Control(std::string name, float x, float y, const std::string& extra = {}) {
    ObjectNode node(std::move(name));
    node.rect(R"({"anchoredPosition": [)" + std::to_string(x) + ", " + std::to_string(y) +
              R"(], "sizeDelta": [300, 120]})")
        .component("Image");
    if (!extra.empty()) node.component(extra);
    return node;
}

// Anchors from 0 to 1 with a zero size delta stretch the screen over its whole parent. It carries
// no Image, so only its children turn up in the hit lists.
ObjectNode FullScreen(std::string name) {
    ObjectNode node(std::move(name));
    node.rect(R"({"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})").component("TestScreen");
    return node;
}

// The home screen on the default layer with its buttons, and a dialogue on the popup layer.
class DriverHitTest : public UITest {
protected:
    DriverHitTest() {
        // The buttons stand 300 apart and are 120 high, so they never overlap each other. The
        // badge has the same rectangle as _btnShop and comes later among the siblings; it would
        // lie on top if its Image were a raycast target.
        main = Load(Views::Default(), FullScreen("Main")
                                          .child(Control("_btnShop", 0, 600, "Button"))
                                          .child(Control("_btnOff", 0, 300, "Button").active(false))
                                          .child(Control("_btnLocked", 0, 0, "Button"))
                                          .child(ObjectNode("_badge")
                                                     .rect(R"({"anchoredPosition": [0, 600], "sizeDelta": [300, 120]})")
                                                     .component("Image", R"({"raycastTarget": false})")));
        // The button stays active, so a press on it has to fail on its interactable state alone.
        main->owner().transform().find("_btnLocked")->owner().get_component<plat::Button>()->set_interactable(false);
        // The blocker fills the screen, so once the dialogue is active it covers every button of
        // the home screen. Only the home screen is activated here.
        dialog = Load(Views::Popup(), FullScreen("Dialog").child(ObjectNode("_blocker")
                                                                     .rect(R"({"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                                "sizeDelta": [0, 0]})")
                                                                     .component("Image")));
        main->SetActive(true);
        main->owner()
            .transform()
            .find("_btnShop")
            ->owner()
            .get_component<plat::Button>()
            ->on_click()
            .add_listener([this] { ++shopClicks; });
    }

    TestScreen* Load(const UIViewHandle& layer, const ObjectNode& screen) {
        return Complete(UIViews::Get(layer).Load(UIScreenReference<TestScreen>(content.template_asset(screen))));
    }

    // Names of everything hit at the centre of the object at `path`, in the order the event system
    // returns them, which is front first.
    std::vector<std::string> HitsAt(const std::string& path) {
        std::vector<std::string> out;
        for (const plat::RaycastResult& r : UIRoot::EventSystem().raycast_all(driver.centre_of(path)))
            out.push_back(r.object->name());
        return out;
    }

    TestScreen* main = nullptr;
    TestScreen* dialog = nullptr;
    plat::testing::UiDriver driver{harness.engine()};
    int shopClicks = 0;
};

TEST_F(DriverHitTest, APressByPathReachesTheButtonsListener) {
    ASSERT_TRUE(main && dialog);
    EXPECT_EQ(driver.active_screens(), std::vector<std::string>{"Main"});
    driver.press("Main/_btnShop");
    harness.frames(2);
    EXPECT_EQ(shopClicks, 1);
}

TEST_F(DriverHitTest, APressThatCannotReachItsButtonFailsNamingWhy) {
    ASSERT_TRUE(main && dialog);
    dialog->SetActive(true);
    EXPECT_EQ(driver.active_screens(), (std::vector<std::string>{"Main", "Dialog"}));
    struct Case {
        const char* path;
        const char* why;
    };
    // The dialogue covers all three buttons, yet only the first case reports that: being inactive
    // or not interactable is named ahead of being covered. The covering object's path starts with
    // its layer, while the paths passed in start at the screen.
    const Case cases[] = {
        {"Main/_btnShop", "'Main/_btnShop' is covered by 'popup/Dialog/_blocker'."},
        {"Main/_btnOff", "'Main/_btnOff' is not active."},
        {"Main/_btnLocked", "'Main/_btnLocked' is not interactable."},
    };
    for (const Case& c : cases) {
        try {
            driver.press(c.path);
            // Reached only when press returns normally, so a press that wrongly succeeds is
            // reported with its path.
            ADD_FAILURE() << c.path << " was pressed";
        } catch (const plat::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.why);
        }
    }
    // The frames run before the count is read, so a click that had been queued in spite of the
    // exception would still show up.
    harness.frames(2);
    EXPECT_EQ(shopClicks, 0);
    dialog->SetActive(false);
    // An empty reason means the button can be pressed. Hiding the dialogue is enough to get there.
    EXPECT_EQ(driver.why_not_pressable("Main/_btnShop"), "");
}

// Layer weight first, then the order inside a layer; inactive objects and graphics without
// raycast target take no hit.
TEST_F(DriverHitTest, HitsComeByLayerWeightThenSiblingOrder) {
    ASSERT_TRUE(main && dialog);
    // Both screens put a control at (0, 600), right over _btnShop, so each adds one entry to the
    // hit list once it is active.
    TestScreen* cover = Load(Views::Default(), FullScreen("Cover").child(Control("_panel", 0, 600)));
    TestScreen* ladder = Load(Views::DefaultPlus1(), FullScreen("Ladder").child(Control("_row", 0, 600)));
    ASSERT_TRUE(cover && ladder);
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::vector<std::string> hits;
    };
    // The cases build on each other and must run in this order, since no state is reset between
    // them. After the third case _panel lies behind _btnShop, which is why the heavier layer then
    // gives _row, _btnShop, _panel.
    const std::vector<Case> cases = {
        {"the home screen alone: the badge takes no hit", [] {}, {"_btnShop"}},
        {"a later screen of the same layer is above", [&] { cover->SetActive(true); }, {"_panel", "_btnShop"}},
        {"sent to the back, it is below",
         [&] { UIViews::Get(Views::Default()).SendToBack(*cover); },
         {"_btnShop", "_panel"}},
        {"a heavier layer is above both", [&] { ladder->SetActive(true); }, {"_row", "_btnShop", "_panel"}},
        {"the heaviest covers everything",
         [&] { dialog->SetActive(true); },
         {"_blocker", "_row", "_btnShop", "_panel"}},
        {"an inactive screen takes no hit", [&] { ladder->SetActive(false); }, {"_blocker", "_btnShop", "_panel"}},
    };
    for (const Case& c : cases) {
        c.setUp();
        EXPECT_EQ(HitsAt("Main/_btnShop"), c.hits) << c.name;
    }
}

}  // namespace
}  // namespace zarn::tubeway2::testing
