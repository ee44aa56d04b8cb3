#pragma once

#include "core/tags/data_tag.hpp"

namespace plat {
class SceneObject;
}

namespace zarn::tubeway2 {

// Puts an item on an attach point of the player's rig (Attach) or takes what is there off.
struct AttachItemEvent {
    const plat::SceneObject* Item = nullptr;  // the template; none when detaching
    common::DataTag AttachPoint;
    bool Attach = false;
};

}  // namespace zarn::tubeway2
