#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/model/citadel/gamedata_object_identifier.hpp"
#include "platform/base/stream.hpp"

namespace zarn::citadel {

// One loaded object: its identity and an open stream of its JSON, which it owns.
struct GamedataObject {
    GamedataObjectIdentifier Identifier;
    std::unique_ptr<plat::Stream> Stream;

    void Dispose() { Stream.reset(); }
};

// The objects of one load, in order. Disposing closes every stream; so does destruction.
class GamedataObjects {
public:
    GamedataObjects() = default;
    explicit GamedataObjects(std::vector<GamedataObject> objects) : _objects(std::move(objects)) {}
    GamedataObjects(GamedataObjects&&) noexcept = default;
    GamedataObjects& operator=(GamedataObjects&&) noexcept = default;

    // The first object with the name; null when there is none.
    GamedataObject* operator[](std::string_view name) {
        for (GamedataObject& object : _objects) {
            if (object.Identifier.Name == name) return &object;
        }
        return nullptr;
    }

    const std::vector<GamedataObject>& Objects() const { return _objects; }

    void Dispose() {
        for (GamedataObject& object : _objects) object.Dispose();
    }

private:
    std::vector<GamedataObject> _objects;
};

}  // namespace zarn::citadel
