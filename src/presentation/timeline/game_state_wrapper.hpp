#pragma once

#include "bootstrap/model/game_state.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The state a timeline signal requests.
class GameStateWrapper final : public plat::Asset {
public:
    GameState State = GameState::None;

    static void reflect(plat::TypeBuilder<GameStateWrapper>& t);
};

}  // namespace zarn::tubeway2
