#pragma once

#include <memory>

#include "meta/model/gamedata/collection.hpp"
#include "meta/model/gamedata/details.hpp"

namespace zarn::tubeway2 {

// The game's loaded gamedata. Until the gamedata item runs it holds the default details and
// an empty collection, on which every query answers.
class GamedataService {
public:
    GamedataService() = default;
    GamedataService(Gamedata::Details details, Gamedata::Collection collection)
        : _details(std::move(details)), _collection(std::move(collection)) {}

    void Configure(Gamedata::Details details, Gamedata::Collection collection) {
        _details = std::move(details);
        _collection = std::move(collection);
    }

    const Gamedata::Details& Details() const { return _details; }
    const Gamedata::Collection& Collection() const { return _collection; }

private:
    Gamedata::Details _details;
    Gamedata::Collection _collection;
};

}  // namespace zarn::tubeway2
