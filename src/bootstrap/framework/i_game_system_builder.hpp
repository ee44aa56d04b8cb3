#pragma once

#include <memory>

#include "bootstrap/framework/game_systems.hpp"

namespace zarn::tubeway2 {

class Services;
struct GameReferences;

// Makes the game systems once start-up has finished; the test harness brings its own.
class IGameSystemBuilder {
public:
    virtual ~IGameSystemBuilder() = default;
    virtual std::shared_ptr<GameSystems> Build(Services& services, const GameReferences& references) = 0;
};

}  // namespace zarn::tubeway2
