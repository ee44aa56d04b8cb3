#pragma once

#include "platform/engine/scene_object.hpp"

namespace zarn::common::SceneObjectExtensions {

// The object's layer and that of every object below it, depth first.
void SetLayerRecursively(plat::SceneObject& object, int layer);

// The same walk, changing only objects that carry a T; the walk goes on below the others.
template <class T>
void SetLayerRecursivelyForType(plat::SceneObject& object, int layer) {
    if (object.get_component<T>()) object.set_layer(layer);
    plat::Transform& t = object.transform();
    for (std::size_t i = 0; i < t.child_count(); ++i) SetLayerRecursivelyForType<T>(t.child(i).owner(), layer);
}

}  // namespace zarn::common::SceneObjectExtensions
