#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/scene_object.hpp"

namespace plat {
class Engine;
}

namespace zarn::tubeway2 {

// Instances of template objects, handed out and taken back instead of made and destroyed.
// Owners share a pool (std::shared_ptr<Pool>) with the components that return objects to it.
// Main thread only.
class Pool {
public:
    struct PoolContainer {
        plat::Handle<const plat::SceneObject> Prefab;
        plat::Handle<plat::SceneObject> Parent;  // "<template name>_Pool", under the pool's root
        std::vector<plat::Handle<plat::SceneObject>> ActiveInstances;
        std::deque<plat::Handle<plat::SceneObject>> AvailableInstances;  // reused first in, first out
    };

    struct PoolItemInstance {
        plat::Handle<plat::SceneObject> ItemInstance;
        bool IsActive = false;
        PoolContainer* Container = nullptr;
    };

    // Makes the root object "POOLS", kept across scene loads, in the current engine's scene
    // (InvalidOperationException without one) or in the given engine's.
    Pool();
    explicit Pool(plat::Engine& engine);
    // Keeps the containers under root, which stays the caller's: the pool never destroys it.
    Pool(plat::Engine& engine, plat::SceneObject& root);
    // Destroys the root it made, or the containers under a given one, with the instances back
    // in them; instances still handed out stay with whoever holds them.
    ~Pool();
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // An active instance of the template under parent (the scene root for none), keeping the
    // world pose it had; the caller places it. The first spawn of a template makes its
    // container with one inactive copy and hands that copy out.
    plat::SceneObject& Spawn(const plat::SceneObject& go, plat::Transform* parent = nullptr);
    // The spawned instance's T, or null when it has none.
    template <class T>
    T* Spawn(const plat::SceneObject& go, plat::Transform* parent = nullptr) {
        return Spawn(go, parent).get_component<T>();
    }

    // True when the object came from this pool (whether active or already back), false when
    // the pool never handed it out.
    bool Despawn(const plat::SceneObject& go);

    // Destroys every instance of the template, active ones too, and its container; a later
    // spawn builds a new container. A template the pool does not hold is ignored.
    void TearDown(const plat::SceneObject& go);
    // Every template, in the order their containers were made.
    void TearDown();

    plat::SceneObject& Root() const { return _root.get(); }
    // The template's container, made with its one inactive copy when there is none yet.
    const PoolContainer& Prepare(const plat::SceneObject& go);
    // Null when the template has no container.
    const PoolContainer* FindContainer(const plat::SceneObject& go) const;
    // The record of an instance this pool handed out, or null.
    const PoolItemInstance* FindInstance(const plat::SceneObject& go) const;
    std::size_t InstanceRecordCount() const { return _poolInstances.size(); }

private:
    PoolContainer& CreateContainer(const plat::SceneObject& go);
    void TearDownContainer(plat::InstanceId templateId);
    plat::SceneObject* TakeAvailable(PoolContainer& container);

    plat::Engine& _engine;
    // By the template's instance id; _containerOrder keeps the order they were made in.
    std::unordered_map<plat::InstanceId, std::unique_ptr<PoolContainer>> _poolContainers;
    std::vector<plat::InstanceId> _containerOrder;
    std::unordered_map<plat::InstanceId, PoolItemInstance> _poolInstances;
    plat::Handle<plat::SceneObject> _root;
    bool _ownsRoot = true;
};

// The automatic reset of components that hand a pooled object back: returns the object when it
// and the pool still exist (an object being destroyed is left alone), then lets go of both.
void ReleaseToPool(plat::Handle<plat::SceneObject>& object, std::shared_ptr<Pool>& pool);

}  // namespace zarn::tubeway2
