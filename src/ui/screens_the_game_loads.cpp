/*
 * Compares the screens the game will load with the keys set in the UI references, and words a
 * message for each one that is missing.
 */
#include "ui/screens_the_game_loads.hpp"

#include "ui/model/configs/ui_references_config.hpp"

namespace zarn::tubeway2 {

// The result follows table order: with MainScreen and PauseScreen unset it is those two when
// enableMainMenu is true, and PauseScreen alone when it is false.
std::vector<UnsetScreen> UnsetScreensTheGameLoads(const UIReferencesConfig& ui, bool enableMainMenu) {
    const struct {
        bool Set;
        bool Loaded;
        UnsetScreen Screen;
    } screens[] = {
        {ui.RequestErrorScreen.RuntimeKeyIsValid(), true, {"RequestErrorScreen", "at start-up"}},
        {ui.TransitionScreen.RuntimeKeyIsValid(), true, {"TransitionScreen", "for the first state change"}},
        {ui.MainScreen.RuntimeKeyIsValid(), enableMainMenu, {"MainScreen", "when Home starts"}},
        {ui.RunOverScreen.RuntimeKeyIsValid(), true, {"RunOverScreen", "when a run starts"}},
        {ui.ReviveScreen.RuntimeKeyIsValid(), true, {"ReviveScreen", "when a run starts"}},
        {ui.PauseScreen.RuntimeKeyIsValid(), true, {"PauseScreen", "when a run starts"}},
    };
    std::vector<UnsetScreen> unset;
    // Copying the entry is enough although the table is local, because its Field and When point to
    // string literals.
    for (const auto& screen : screens)
        if (screen.Loaded && !screen.Set) unset.push_back(screen.Screen);
    return unset;
}

std::string DescribeUnsetScreen(const UIReferencesConfig& ui, const UnsetScreen& unset) {
    return "The UI references " + ui.name() + " set no " + unset.Field + ", which the game loads " + unset.When;
}

}  // namespace zarn::tubeway2
