#pragma once

#include <memory>

#include "bootstrap/entry_point_state.hpp"
#include "bootstrap/framework/game_systems.hpp"
#include "bootstrap/framework/i_game_system_builder.hpp"
#include "bootstrap/model/game_references.hpp"
#include "bootstrap/model/services.hpp"
#include "platform/async/task.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
class Template;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// The first scene's entry component: when it starts it runs the whole start-up on the main
// thread (services, game references, the start-up sequence, the game systems) and hands the
// systems to the frame runner. State tells how far it got. The boot screen shows the progress
// from the start to the end, also of a start-up that failed.
class Entrypoint final : public plat::Component {
public:
    GameReferencesConfigReference _gameReferences;
    // The boot screen: a screen template whose root also carries the start-up's watcher. Read
    // only when start-up begins.
    plat::Template* _bootScreen = nullptr;

    // A new "EntryPoint" object with the component; start-up runs when the engine starts it.
    static Entrypoint& MakeEntrypoint(GameReferencesConfigReference reference, plat::Template* screen);

    EntryPointState State() const { return _state; }
    // The systems of a finished start-up; null before.
    const std::shared_ptr<GameSystems>& Systems() const { return _systems; }
    // Who builds the game systems (the test harness brings its own); the game's wiring by default.
    void SetSystemBuilder(std::shared_ptr<IGameSystemBuilder> builder) { _builder = std::move(builder); }

    // A copy of the referenced asset's References; the asset stays loaded for the process.
    static plat::async::Task<GameReferences> LoadReferences(GameReferencesConfigReference reference);

    static void reflect(plat::TypeBuilder<Entrypoint>& t);

protected:
    void awake() override { _state = EntryPointState::None; }
    void start() override;
    void on_destroy() override { _state = EntryPointState::None; }

private:
    struct Run;
    static plat::async::Task<> StartUp(std::shared_ptr<Run> run);

    EntryPointState _state = EntryPointState::None;
    std::shared_ptr<IGameSystemBuilder> _builder;
    std::shared_ptr<Services> _services;
    std::shared_ptr<GameSystems> _systems;
};

}  // namespace zarn::tubeway2
