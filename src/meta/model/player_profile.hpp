#pragma once

namespace zarn::tubeway2 {

// The player's live profile. Its state and operations come with the profile subsystem.
class PlayerProfile {};

// Services of the meta-game, built with their subsystem.
class ProfileService;
class GamedataService;

}  // namespace zarn::tubeway2
