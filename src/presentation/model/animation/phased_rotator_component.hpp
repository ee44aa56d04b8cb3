#pragma once

#include "platform/engine/transform.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A part that spins about y at RotationSpeed (degrees per second), its phase set by how deep
// its root was spawned (Phase degrees per unit), turning the other way when mirrored. A
// negative SpawnZ is captured from the root on the first pass, with ScaleZ, the sign of the
// root's world x scale.
struct PhasedRotatorComponent {
    float RotationSpeed = 0.0f;
    float Phase = 0.0f;
    plat::Handle<plat::Transform> Root;
    plat::Handle<plat::Transform> Rotator;
    float SpawnZ = -1.0f;
    float ScaleZ = 1.0f;

    static void reflect(plat::TypeBuilder<PhasedRotatorComponent>& t);
};

}  // namespace zarn::tubeway2
