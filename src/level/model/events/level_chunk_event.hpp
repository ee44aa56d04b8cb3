#pragma once

#include <utility>

#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

// A level chunk instance was placed on the track (IsSpawn) or removed from it.
struct LevelChunkEvent {
    plat::Handle<plat::SceneObject> Chunk;
    bool IsSpawn = false;

    LevelChunkEvent() = default;
    LevelChunkEvent(plat::Handle<plat::SceneObject> chunk, bool isSpawn) : Chunk(std::move(chunk)), IsSpawn(isSpawn) {}
};

}  // namespace zarn::tubeway2
