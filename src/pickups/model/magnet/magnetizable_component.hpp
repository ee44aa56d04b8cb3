#pragma once

#include "level/model/conversion/mono_provider.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A pickup the magnet can pull to the player. Speed and ColliderTransform are authored; the
// rest is the state of a running pull.
struct MagnetizableComponent {
    bool Magnetized = false;
    float T = 0.0f;  // 0 to 1
    plat::Vec3 StartPosition{0.0f};
    float Duration = 0.0f;  // seconds
    float Speed = 0.0f;     // world units per second
    plat::Handle<plat::Transform> ColliderTransform;

    // A fresh or removed component is not being pulled; the authored values stay.
    void AutoReset() {
        Magnetized = false;
        T = 0.0f;
    }

    static void reflect(plat::TypeBuilder<MagnetizableComponent>& t);
};

class MagnetizableComponentProvider final : public MonoProvider<MagnetizableComponent> {};

}  // namespace zarn::tubeway2
