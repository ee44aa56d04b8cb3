#pragma once

#include <memory>

#include "bootstrap/framework/game_systems.hpp"
#include "platform/engine/component.hpp"

namespace zarn::tubeway2 {

// Drives the game systems from the engine's frame: a frame of game logic in the per-frame
// callback, the requested state change once every per-frame callback has run, and the systems'
// defocus when the application loses focus or is paused.
class GameSystemsRunner final : public plat::Component {
public:
    // A new "GameSystemsRunner" object, kept across scene loads, with the component driving
    // the systems. Null systems throw ArgumentNullException and make no object.
    static GameSystemsRunner& Run(std::shared_ptr<GameSystems> systems);

    std::shared_ptr<GameSystems> Systems;

protected:
    void update() override;
    void late_update() override;
    void on_app_focus(bool focused) override;
    void on_app_pause(bool paused) override;
};

}  // namespace zarn::tubeway2
