/*
 * Ties a scene object's lifetime to its container record.
 */
#include "level/legacy/data/scene_object_data.hpp"

#include "platform/engine/engine.hpp"

namespace zarn::gamecore {

SceneObjectData::SceneObjectData() {
    if (plat::Engine* engine = plat::Engine::try_current()) Value = engine->create_object("SceneObjectData");
}

void SceneObjectData::TearDown() {
    if (!DestroyOnTearDown) return;
    // The handle may yield no object, or one already being destroyed; neither gets a destroy call.
    if (plat::SceneObject* object = Value.try_get(); object && !object->is_destroy_pending()) object->destroy();
}

}  // namespace zarn::gamecore
