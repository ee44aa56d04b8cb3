#pragma once

#include <memory>
#include <string>

#include "level/model/chunks/level_chunk_data.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2::testing {

// A level chunk template: a root carrying LevelChunkData and, unless length is absent, an end
// anchor child at local z = length.
struct ChunkTemplate {
    explicit ChunkTemplate(std::string name, float length, bool withAnchor = true)
        : root(plat::SceneObject::create_detached(std::move(name))), data(root->add_component<LevelChunkData>()) {
        if (!withAnchor) return;
        plat::SceneObject& anchor = root->create_child("End");
        anchor.transform().set_local_position({0.0f, 0.0f, length});
        data._endAnchor = &anchor.transform();
    }

    std::unique_ptr<plat::SceneObject> root;
    LevelChunkData& data;
};

}  // namespace zarn::tubeway2::testing
