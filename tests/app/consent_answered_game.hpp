/*
 * Wraps a headless game so that a test can step it without stopping at the consent screens. Each
 * step goes through Frame, which lets the answerer act and then advances the game by a fixed time;
 * Frames and Until are loops over it. The answerer and the public Driver work on the same engine
 * as the game, so a test can press controls between steps.
 */
#pragma once

#include <functional>

#include "backend/model/network/network_status.hpp"
#include "bootstrap/framework/game_systems.hpp"
#include "bootstrap/model/game_state.hpp"
#include "consent_answerer.hpp"
#include "headless_game.hpp"
#include "options.hpp"
#include "platform/testing/ui_driver.hpp"
#include "support/temp_folder.hpp"

namespace zarn::testing {

// The shipped game started headless on a fresh data folder, stepped frame by frame with the
// consent screens answered.
class ConsentAnsweredGame {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kStart = "ScreenMain/TapToStart";

    // Members are built in declaration order: the folder before the game that stores its data
    // there, and the game before the answerer and Driver, which take its engine. Driver is
    // therefore declared last, although it is public.
    ConsentAnsweredGame()
        : _game(app::HeadlessSetup{ZARN_SOURCE_DIR "/content", _folder / "data", app::kDefaultFirstScene, 1, false,
                                   false, network::connection::NetworkStatus::NoConnection}),
          _answerer(_game.engine()),
          Driver(_game.engine()) {}

    plat::Engine& Engine() { return _game.engine(); }
    tubeway2::GameSystems* Systems() { return _game.systems().get(); }
    void Frame() {
        _answerer.BeforeFrame();
        _game.step(kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The condition is tested before each frame and once more after the last, so 3 frames allow up
    // to four tests and 0 frames still give one.
    bool Until(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Systems may be null, so it is tested first. An empty reason from the driver means the start
    // control can be pressed.
    bool AtHome() {
        return Systems() && Systems()->States().Current() == tubeway2::GameState::Home &&
               Driver.why_not_pressable(kStart).empty();
    }

private:
    TempFolder _folder;
    app::HeadlessGame _game;
    app::ConsentAnswerer _answerer;

public:
    plat::testing::UiDriver Driver;
};

}  // namespace zarn::testing
