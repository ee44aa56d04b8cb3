/*
 * Checks which empty screen references are reported as needed by the game, and the message that
 * describes each. A helper fills the whole required set, so a test can clear a single reference
 * and know that any report comes from that one. The main menu flag decides whether MainScreen
 * belongs to the set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/model/configs/ui_references_config.hpp"
#include "ui/screens_the_game_loads.hpp"

namespace zarn::tubeway2 {
namespace {

// Keeps the order in which the fields are reported, which the comparison with an empty config
// relies on.
std::vector<std::string> Fields(const UIReferencesConfig& ui, bool enableMainMenu) {
    std::vector<std::string> fields;
    for (const UnsetScreen& unset : UnsetScreensTheGameLoads(ui, enableMainMenu)) fields.emplace_back(unset.Field);
    return fields;
}

void SetEveryScreenTheGameLoads(UIReferencesConfig& ui) {
    // The name is needed too, since it appears in the message built by DescribeUnsetScreen.
    ui.set_name("UIReferences");
    ui.RequestErrorScreen = UIScreenReference<ScreenDialogue>("e");
    ui.TransitionScreen = UIScreenReference<ScreenTransition>("t");
    ui.MainScreen = UIScreenReference<ScreenMain>("m");
    ui.RunOverScreen = UIScreenReference<ScreenRunOver>("o");
    ui.ReviveScreen = UIScreenReference<ScreenRevive>("r");
    ui.PauseScreen = UIScreenReference<ScreenPause>("p");
}

// A screen the game loads and the references leave empty stops the game where it loads it; the
// run screen and the screens not built yet are not among them.
TEST(ScreensTheGameLoads, EveryEmptyOneIsNamedWithWhenTheGameLoadsIt) {
    UIReferencesConfig every;
    SetEveryScreenTheGameLoads(every);
    EXPECT_TRUE(Fields(every, true).empty()) << "the run screen and the rest may stay empty";

    struct Case {
        void (*clear)(UIReferencesConfig&);
        const char* field;
        const char* when;
    };
    const Case cases[] = {
        {[](UIReferencesConfig& ui) { ui.RequestErrorScreen = {}; }, "RequestErrorScreen", "at start-up"},
        {[](UIReferencesConfig& ui) { ui.TransitionScreen = {}; }, "TransitionScreen", "for the first state change"},
        {[](UIReferencesConfig& ui) { ui.MainScreen = {}; }, "MainScreen", "when Home starts"},
        {[](UIReferencesConfig& ui) { ui.RunOverScreen = {}; }, "RunOverScreen", "when a run starts"},
        {[](UIReferencesConfig& ui) { ui.ReviveScreen = {}; }, "ReviveScreen", "when a run starts"},
        {[](UIReferencesConfig& ui) { ui.PauseScreen = {}; }, "PauseScreen", "when a run starts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        UIReferencesConfig ui;
        // Each case starts from a freshly filled config; a reference cleared by an earlier case
        // would otherwise be reported as well and break the count of one.
        SetEveryScreenTheGameLoads(ui);
        c.clear(ui);
        const std::vector<UnsetScreen> unset = UnsetScreensTheGameLoads(ui, true);
        // Must stop the test on failure, because unset[0] is read next.
        ASSERT_EQ(unset.size(), 1u);
        EXPECT_EQ(DescribeUnsetScreen(ui, unset[0]),
                  std::string("The UI references UIReferences set no ") + c.field + ", which the game loads " + c.when);
    }
}

TEST(ScreensTheGameLoads, TheHomeScreenOnlyWithTheMainMenu) {
    UIReferencesConfig ui;
    SetEveryScreenTheGameLoads(ui);
    ui.MainScreen = {};
    // The same config with the flag set to true would report MainScreen, as the table above shows.
    EXPECT_TRUE(Fields(ui, false).empty());
    const UIReferencesConfig none;
    // With nothing set, five of the six fields are reported, and MainScreen is left out between
    // TransitionScreen and RunOverScreen.
    EXPECT_EQ(Fields(none, false), (std::vector<std::string>{"RequestErrorScreen", "TransitionScreen", "RunOverScreen",
                                                             "ReviveScreen", "PauseScreen"}));
}

}  // namespace
}  // namespace zarn::tubeway2
