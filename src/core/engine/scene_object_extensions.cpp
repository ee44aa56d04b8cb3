/*
 * Applies one layer to an object and its whole subtree by recursion, so call depth follows the
 * hierarchy's depth.
 */
#include "core/engine/scene_object_extensions.hpp"

namespace zarn::common::SceneObjectExtensions {

void SetLayerRecursively(plat::SceneObject& object, int layer) {
    object.set_layer(layer);
    plat::Transform& t = object.transform();
    for (std::size_t i = 0; i < t.child_count(); ++i) SetLayerRecursively(t.child(i).owner(), layer);
}

}  // namespace zarn::common::SceneObjectExtensions
