#pragma once

#include <string>

namespace zarn::citadel {

// A gamedata set: the game and the set's key (the SHA-1 of its manifest) or a reference name.
struct GamedataIdentifier {
    std::string Game;
    std::string Key;

    static GamedataIdentifier Empty() { return {}; }
    static bool IsNullOrEmpty(const GamedataIdentifier* identifier) {
        return !identifier || (identifier->Game.empty() && identifier->Key.empty());
    }

    // "game/key".
    std::string ToString() const { return Game + "/" + Key; }

    friend bool operator==(const GamedataIdentifier&, const GamedataIdentifier&) = default;
};

}  // namespace zarn::citadel
