#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "level/legacy/data/base_data.hpp"
#include "level/legacy/pool/singleton.hpp"
#include "level/model/pool/pool.hpp"

namespace zarn::gamecore {

class DataContainer;
class IReferencePoolObjects;

// Copies of templates for the legacy library, reused instead of made and destroyed. The copies
// are the game's Pool's (one idle copy made at a template's first spawn, reused first in, their
// world pose kept, a copy destroyed by others never handed out again), kept under
// "<template>_Pool" objects below the manager's own object. On top of it the manager knows who
// spawned what: the actors that spawned from a pool, and the owner of each copy, told when
// someone else returns it. Owners that are engine objects are held weakly. Main thread only.
class PoolManager : public Singleton<PoolManager> {
public:
    struct Pool {
        plat::Handle<const plat::SceneObject> PoolPrefab;
        plat::Handle<plat::SceneObject> PoolParent;
        std::vector<std::int32_t> Owners;  // ids of the actors that spawned from it

        // Empty once the pool is torn down.
        const std::vector<plat::Handle<plat::SceneObject>>& ActiveInstances() const;
        const std::deque<plat::Handle<plat::SceneObject>>& AvailableInstances() const;

    private:
        friend class PoolManager;
        const tubeway2::Pool::PoolContainer* _copies = nullptr;  // the game pool's, while it lasts
    };

    // The pools an actor's container spawned from; they expire when torn down.
    class PoolOwnerData : public BaseDataOf<std::vector<std::weak_ptr<const Pool>>> {
    public:
        std::int32_t OwnerId = -1;
    };

    // An active copy of the template under parent (the scene root for none), for the actor that
    // the container's DataOwner holds: without one, ArgumentNullException for "dataContainer"
    // (the pool is made all the same). InvalidOperationException when there is no manager
    // (no engine, or the application is quitting).
    static plat::SceneObject& Spawn(const plat::SceneObject& prefab, DataContainer& dataContainer,
                                    plat::Transform* parent = nullptr, IReferencePoolObjects* referencedBy = nullptr);
    template <class T>
    static T* Spawn(const plat::SceneObject& prefab, DataContainer& dataContainer, plat::Transform* parent = nullptr,
                    IReferencePoolObjects* referencedBy = nullptr) {
        return Spawn(prefab, dataContainer, parent, referencedBy).get_component<T>();
    }
    // False for an object that never came from a pool; true, doing nothing, for one already back.
    // The copy's owner is told unless it is referencedBy.
    static bool Despawn(plat::SceneObject& instance, IReferencePoolObjects* referencedBy = nullptr);
    // The template of the copy's pool, or null.
    static const plat::SceneObject* GetPrefab(const plat::SceneObject& instance);

    // Destroys every copy of the template and its pool object, and forgets them.
    void TearDown(const plat::SceneObject& prefab);
    void TearDown();

    const Pool* FindPool(const plat::SceneObject& prefab) const;
    // Copies the manager keeps a record of.
    std::size_t InstanceRecordCount() const { return _poolInstances.size(); }

protected:
    void on_destroy() override;

private:
    // The owner of a copy: an engine object is held by a handle, so one that is gone is never called.
    struct OwnerRef {
        IReferencePoolObjects* owner = nullptr;
        plat::Handle<plat::Object> object;
        bool isObject = false;

        IReferencePoolObjects* Get() const;
        bool Is(const IReferencePoolObjects* other) const { return owner == other; }
    };
    struct PoolItemInstance {
        OwnerRef Owner;
        std::shared_ptr<Pool> FromPool;
    };

    static PoolManager& Require();
    tubeway2::Pool& Copies();
    std::shared_ptr<Pool> FindOrCreatePool(const plat::SceneObject& prefab);

    std::unique_ptr<tubeway2::Pool> _copies;
    std::unordered_map<plat::InstanceId, std::shared_ptr<Pool>> _pools;  // by the template's id
    std::unordered_map<plat::InstanceId, PoolItemInstance> _poolInstances;
};

}  // namespace zarn::gamecore
