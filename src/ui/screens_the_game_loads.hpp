#pragma once

#include <string>
#include <vector>

namespace zarn::tubeway2 {

class UIReferencesConfig;

// A screen of the UI references that the wired game loads and that is not set: its field and
// when the game loads it (an empty reference fails that load and stops the game there).
struct UnsetScreen {
    const char* Field;
    const char* When;
};

// The unset screens among those the game loads: the error dialogue at start-up, the transition
// wipe, the home screen with the main menu, and the run-over, revive and pause screens when a
// run starts. The run screen is not among them: without one the run has no HUD.
std::vector<UnsetScreen> UnsetScreensTheGameLoads(const UIReferencesConfig& ui, bool enableMainMenu);

// "The UI references <name> set no <field>, which the game loads <when>".
std::string DescribeUnsetScreen(const UIReferencesConfig& ui, const UnsetScreen& unset);

}  // namespace zarn::tubeway2
