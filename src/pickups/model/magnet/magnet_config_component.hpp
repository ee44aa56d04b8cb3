#pragma once

#include "core/tags/data_tag.hpp"

namespace plat {
class SceneObject;
}

namespace zarn::tubeway2 {

// The magnet's configuration copied onto the player at the start of a run, with the length
// the perks make of it.
struct MagnetConfigComponent {
    const plat::SceneObject* InHandMagnet = nullptr;  // template root
    common::DataTag AttachPoint{};
    float Duration = 0.0f;  // seconds
    float Radius = 0.0f;
    float ModifiedDuration = 0.0f;  // seconds; recomputed every frame
};

}  // namespace zarn::tubeway2
