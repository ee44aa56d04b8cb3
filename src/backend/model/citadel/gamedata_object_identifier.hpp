#pragma once

#include <string>

#include "backend/model/citadel/gamedata_identifier.hpp"

namespace zarn::citadel {

// One object of a gamedata set: its name in the manifest, its file and its hash (SHA-1).
struct GamedataObjectIdentifier {
    std::string Game;
    std::string Set;
    std::string Name;
    std::string File;
    std::string Hash;

    GamedataObjectIdentifier() = default;
    GamedataObjectIdentifier(std::string game, std::string set, std::string name, std::string file, std::string hash)
        : Game(std::move(game)),
          Set(std::move(set)),
          Name(std::move(name)),
          File(std::move(file)),
          Hash(std::move(hash)) {}
    GamedataObjectIdentifier(const GamedataIdentifier& set, std::string name, std::string file, std::string hash)
        : GamedataObjectIdentifier(set.Game, set.Key, std::move(name), std::move(file), std::move(hash)) {}

    // "file@hash".
    std::string ToString() const { return File + "@" + Hash; }

    friend bool operator==(const GamedataObjectIdentifier&, const GamedataObjectIdentifier&) = default;
};

}  // namespace zarn::citadel
