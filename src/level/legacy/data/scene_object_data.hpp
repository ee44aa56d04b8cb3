#pragma once

#include "level/legacy/data/base_data.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::gamecore {

// A scene object of the container's owner: a new empty one in the current engine's scene,
// made with the record (none without an engine), and destroyed at the container's tear-down
// unless DestroyOnTearDown was cleared.
class SceneObjectData : public BaseDataOf<plat::Handle<plat::SceneObject>> {
public:
    bool DestroyOnTearDown = true;

    SceneObjectData();
    void TearDown() override;
};

}  // namespace zarn::gamecore
