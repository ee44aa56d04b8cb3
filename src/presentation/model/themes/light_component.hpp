#pragma once

#include "platform/engine/object.hpp"
#include "platform/render/light.hpp"

namespace zarn::tubeway2 {

// The directional light of the world, made once from the first active theme's light template.
struct LightComponent {
    plat::Handle<plat::Light> Light;
};

}  // namespace zarn::tubeway2
