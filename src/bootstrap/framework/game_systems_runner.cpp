/*
 * Attaches the game systems to a scene object, after which the engine's callbacks forward to them.
 * The component shares ownership of the systems, and while its pointer is empty the callbacks do
 * nothing.
 */
#include "bootstrap/framework/game_systems_runner.hpp"

#include <utility>

#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {

GameSystemsRunner& GameSystemsRunner::Run(std::shared_ptr<GameSystems> systems) {
    if (!systems) throw plat::ArgumentNullException("systems");
    plat::Engine& engine = plat::Engine::current();
    plat::SceneObject& object = engine.create_object("GameSystemsRunner");
    engine.scenes().dont_destroy_on_load(object);
    GameSystemsRunner& runner = object.add_component<GameSystemsRunner>();
    // Set only after the component exists, so the callbacks test the pointer before using it.
    runner.Systems = std::move(systems);
    return runner;
}

void GameSystemsRunner::update() {
    if (Systems) Systems->Run();
}

void GameSystemsRunner::late_update() {
    if (Systems) Systems->MaybeTransition();
}

void GameSystemsRunner::on_app_focus(bool focused) {
    if (!focused && Systems) Systems->Defocus();
}

// An application that loses focus and is then paused gets Defocus twice; regaining focus or
// resuming calls nothing here.
void GameSystemsRunner::on_app_pause(bool paused) {
    if (paused && Systems) Systems->Defocus();
}

}  // namespace zarn::tubeway2
