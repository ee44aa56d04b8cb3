#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/testing/ui_driver.hpp"

namespace plat {
class Engine;
}

namespace zarn::app {

// Answers the consent screens of start-up through the UI driver, as a player would, when each
// shows: the age slider to kAge and confirm, the data notice's confirm, the ads screen's OK (or
// Continue, where that variant shows). A tool of the runner, like a script; the game knows
// nothing of it.
class ConsentAnswerer {
public:
    static constexpr float kAge = 30.0f;

    // The controls, as "<screen>/<child>" paths.
    static constexpr std::string_view kAgeSlider = "ConsentAge/_sliderAge";
    static constexpr std::string_view kAgeConfirm = "ConsentAge/_buttonConfirm";
    static constexpr std::string_view kDataConfirm = "ConsentData/_buttonConfirm";
    static constexpr std::string_view kAdsOk = "ConsentAds/_androidParent/_okButton";
    static constexpr std::string_view kAdsContinue = "ConsentAds/_iOSParent/_continueButton";

    explicit ConsentAnswerer(plat::Engine& engine);

    // Before each frame: at most one touch, once the one before has played, and a button only
    // once while it shows.
    void BeforeFrame();
    // The touches made so far.
    int Touches() const { return _touches; }

private:
    bool AgeIsSet() const;
    bool Touch(std::string_view path);

    plat::testing::UiDriver _driver;
    // A touch is down in the next frame and up in the one after; the screen acts on it then.
    int _settling = 0;
    int _touches = 0;
    std::set<std::string, std::less<>> _pressed;
};

}  // namespace zarn::app
