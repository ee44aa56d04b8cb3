#pragma once

#include "level/model/conversion/mono_provider.hpp"
#include "pickups/model/buried/buried_patch.hpp"
#include "platform/base/math_types.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A buried patch: stomped on, it is dug up and its pickups rise out of it.
struct BuriedItemComponent {
    plat::Vec3 StartOffset{0.0f};   // from the patch to where each item starts rising
    float MinSpawnDistance = 0.0f;  // forward, world units
    float MaxSpawnDistance = 0.0f;
    float MaxSpawnHeight = 0.0f;
    float SpawnInDuration = 0.0f;              // seconds
    float MagnetizeSpeed = 0.0f;               // world units per second
    plat::Handle<plat::SceneObject> Graphics;  // the mound, hidden once dug
    tubeway2::BuriedPatch BuriedPatch;

    static void reflect(plat::TypeBuilder<BuriedItemComponent>& t);
};

class BuriedItemComponentProvider final : public MonoProvider<BuriedItemComponent> {};

}  // namespace zarn::tubeway2
