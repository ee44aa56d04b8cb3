#pragma once

#include "platform/base/math_types.hpp"
#include "platform/engine/object.hpp"

namespace plat {
class SceneObject;
}

namespace zarn::tubeway2 {

// Asks to clear obstacles: with a Root, those around the object that was hit; without one,
// the track ahead of Position.
struct DespawnEvent {
    plat::Handle<plat::SceneObject> Root;
    plat::Vec3 Position{0.0f};
};

}  // namespace zarn::tubeway2
