#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "core/tags/data_tag.hpp"
#include "level/model/pool/pool.hpp"
#include "platform/engine/scene_object.hpp"

namespace plat {
class Animator;
class AnimatorOverrideController;
}  // namespace plat

namespace zarn::tubeway2 {

class RigComponent;

// The player entity's link to its scene object "Player", and the owner of what is attached to
// the character. When the component goes (with its entity too) the object is destroyed and the
// attached items go back to the pool.
struct PlayerReferencesComponent {
    plat::Handle<plat::SceneObject> SceneObject;
    plat::Handle<plat::Transform> Transform;
    plat::Handle<plat::Animator> Animator;  // the rig's
    // The character data's own; may be empty.
    std::shared_ptr<plat::AnimatorOverrideController> AnimatorOverrideController;
    plat::Handle<tubeway2::RigComponent> RigComponent;
    // Attached items are spawned from it.
    std::shared_ptr<tubeway2::Pool> Pool;
    // By attach point; an entry may hold nothing.
    std::optional<std::unordered_map<common::DataTag, plat::Handle<plat::SceneObject>>> AttachedItems;

    // Returns every attached item to the pool and empties the map.
    void DespawnAttachedItems();
    // Runs when the component is added and when it is removed.
    void AutoReset();
};

}  // namespace zarn::tubeway2
