/*
 * Adds ownership records on top of the tubeway2 pool, which makes, stores and reuses the copies.
 * Spawn finds or creates the Pool record for a template, registers the actor as one of its owners,
 * takes a copy and notes who is to be told of its return. Despawn looks the copy up, returns it
 * and then informs that owner. Pool records are shared pointers while actors' containers hold weak
 * ones, so a teardown makes those expire.
 */
#include "level/legacy/pool/pool_manager.hpp"

#include <algorithm>
#include <string>

#include "level/legacy/actors/actor.hpp"
#include "level/legacy/data/data_container.hpp"
#include "level/legacy/data/data_owner.hpp"
#include "level/legacy/pool/i_reference_pool_objects.hpp"
#include "platform/base/errors.hpp"

namespace zarn::gamecore {

const std::vector<plat::Handle<plat::SceneObject>>& PoolManager::Pool::ActiveInstances() const {
    static const std::vector<plat::Handle<plat::SceneObject>> none;
    return _copies ? _copies->ActiveInstances : none;
}

const std::deque<plat::Handle<plat::SceneObject>>& PoolManager::Pool::AvailableInstances() const {
    static const std::deque<plat::Handle<plat::SceneObject>> none;
    return _copies ? _copies->AvailableInstances : none;
}

// A destroyed engine object is detected through its handle. For any other owner just the raw
// pointer is kept, so it must outlive its copies.
IReferencePoolObjects* PoolManager::OwnerRef::Get() const {
    if (isObject && !object) return nullptr;
    return owner;
}

PoolManager& PoolManager::Require() {
    PoolManager* manager = Instance();
    if (!manager)
        throw plat::InvalidOperationException("There is no PoolManager: no engine, or the application is quitting.");
    return *manager;
}

// Made on first need. Despawn and GetPrefab test _copies directly, so asking about an object does
// not create a pool.
tubeway2::Pool& PoolManager::Copies() {
    if (!_copies) _copies = std::make_unique<tubeway2::Pool>(*engine(), owner());
    return *_copies;
}

std::shared_ptr<PoolManager::Pool> PoolManager::FindOrCreatePool(const plat::SceneObject& prefab) {
    if (const auto found = _pools.find(prefab.instance_id()); found != _pools.end()) return found->second;
    auto pool = std::make_shared<Pool>();
    const tubeway2::Pool::PoolContainer& copies = Copies().Prepare(prefab);
    pool->PoolPrefab = copies.Prefab;
    pool->PoolParent = copies.Parent;
    // Borrowed from the tubeway2 pool, so both TearDown overloads must reset it when the container
    // goes.
    pool->_copies = &copies;
    _pools.emplace(prefab.instance_id(), pool);
    return pool;
}

plat::SceneObject& PoolManager::Spawn(const plat::SceneObject& prefab, DataContainer& dataContainer,
                                      plat::Transform* parent, IReferencePoolObjects* referencedBy) {
    PoolManager& manager = Require();
    const std::shared_ptr<Pool> pool = manager.FindOrCreatePool(prefab);

    const DataOwner* dataOwner = dataContainer.Find<DataOwner>(-1);
    const std::shared_ptr<Actor> actor = dataOwner ? dataOwner->Value.lock() : nullptr;
    if (!actor) throw plat::ArgumentNullException("dataContainer", "DataOwner is null");
    // Registers the pool once per actor: a second spawn from the same template adds neither an
    // owner id nor another weak pointer.
    if (std::find(pool->Owners.begin(), pool->Owners.end(), actor->Id()) == pool->Owners.end()) {
        pool->Owners.push_back(actor->Id());
        PoolOwnerData& owned = dataContainer.Get<PoolOwnerData>();
        owned.Value.push_back(pool);
        owned.OwnerId = actor->Id();
    }

    plat::SceneObject& instance = manager.Copies().Spawn(prefab, parent);
    OwnerRef owner{referencedBy, {}, false};
    // The cast gives null for a null referencedBy as well as for an owner that is not an engine
    // object; isObject tells that case apart from a handle whose object has died.
    if (auto* object = dynamic_cast<plat::Object*>(referencedBy)) {
        owner.object = plat::Handle<plat::Object>(object);
        owner.isObject = true;
    }
    // A reused copy still has the record from its previous use, so it must be overwritten or the
    // former owner would be told.
    manager._poolInstances.insert_or_assign(instance.instance_id(), PoolItemInstance{owner, pool});
    return instance;
}

bool PoolManager::Despawn(plat::SceneObject& instance, IReferencePoolObjects* referencedBy) {
    PoolManager* manager = Instance();
    if (!manager || !manager->_copies) return false;
    const tubeway2::Pool::PoolItemInstance* copy = manager->_copies->FindInstance(instance);
    if (!copy) return false;
    // Returning a copy twice succeeds without telling the owner again.
    if (!copy->IsActive) return true;
    const auto record = manager->_poolInstances.find(instance.instance_id());
    // Taken by value, because the owner's callback may spawn or tear down and so change the map. A
    // copy without a record has nobody to tell.
    const OwnerRef owner = record != manager->_poolInstances.end() ? record->second.Owner : OwnerRef{};
    manager->_copies->Despawn(instance);
    // Told once the copy is back, so what it does with the pool sees the copy as returned.
    if (IReferencePoolObjects* told = owner.Get(); told && !owner.Is(referencedBy)) told->OnInstanceDespawn(instance);
    return true;
}

const plat::SceneObject* PoolManager::GetPrefab(const plat::SceneObject& instance) {
    PoolManager* manager = Instance();
    if (!manager || !manager->_copies) return nullptr;
    const tubeway2::Pool::PoolItemInstance* copy = manager->_copies->FindInstance(instance);
    return copy ? copy->Container->Prefab.try_get() : nullptr;
}

void PoolManager::TearDown(const plat::SceneObject& prefab) {
    const auto found = _pools.find(prefab.instance_id());
    if (found == _pools.end()) return;
    // Keeps the Pool alive while the records and the map entry that share it are erased. An entry
    // in _pools also implies that _copies exists, since FindOrCreatePool creates it first.
    const std::shared_ptr<Pool> pool = found->second;
    _copies->TearDown(prefab);
    pool->_copies = nullptr;
    // Instance ids are never reused: the records of destroyed copies would only pile up.
    std::erase_if(_poolInstances, [&](const auto& entry) { return entry.second.FromPool == pool; });
    _pools.erase(found);
}

void PoolManager::TearDown() {
    if (_copies) _copies->TearDown();
    // Someone may have locked a weak pointer to a Pool and outlast the map; with the pointer
    // reset, its instance lists read as empty instead of dangling.
    for (const auto& [id, pool] : _pools) pool->_copies = nullptr;
    _poolInstances.clear();
    _pools.clear();
}

const PoolManager::Pool* PoolManager::FindPool(const plat::SceneObject& prefab) const {
    const auto found = _pools.find(prefab.instance_id());
    // Borrowed: the pointer is good until the pool is torn down, unless shared ownership is held
    // elsewhere.
    return found == _pools.end() ? nullptr : found->second.get();
}

void PoolManager::on_destroy() { TearDown(); }

}  // namespace zarn::gamecore
