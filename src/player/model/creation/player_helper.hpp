#pragma once

#include "platform/ecs/world.hpp"
#include "player/model/movement/speed.hpp"

namespace zarn::tubeway2 {

// Reads of the player for other subsystems.
class PlayerHelper {
public:
    PlayerHelper() = delete;

    // False with a zero speed when there is no player; a player without a Speed gives the zero
    // fallback.
    static bool GetPlayerSpeed(plat::ecs::World& world, Speed& speed);
};

}  // namespace zarn::tubeway2
