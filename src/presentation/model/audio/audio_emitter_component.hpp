#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

// Where an entity's sounds are placed and followed, and which kind of emitter it is.
struct AudioEmitterComponent {
    plat::Handle<plat::SceneObject> Emitter;
    common::DataTag EmitterType{};
};

}  // namespace zarn::tubeway2
