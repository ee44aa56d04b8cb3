/*
 * Reuses scene objects by keeping a container of parked and active instances per template, and a
 * record per spawned instance that leads back to its container. Spawn takes a parked instance or
 * makes a new one, Despawn finds the container through the record and parks the instance again,
 * and a tear-down destroys all instances of a template. Containers, their creation order and the
 * instance records describe the same objects, so they have to change together.
 */
#include "level/model/pool/pool.hpp"

#include <algorithm>
#include <string>

#include "platform/engine/engine.hpp"

namespace zarn::tubeway2 {

namespace {

// An object waiting for destruction can still be reached through its handle, so it has to be ruled
// out separately.
bool IsUsable(const plat::Handle<plat::SceneObject>& object) {
    const plat::SceneObject* o = object.try_get();
    return o && !o->is_destroy_pending();
}

void DestroyIfAlive(plat::Engine& engine, const plat::Handle<plat::SceneObject>& object) {
    if (plat::SceneObject* o = object.try_get(); o && !o->is_destroy_pending()) engine.destroy(*o);
}

}  // namespace

Pool::Pool() : Pool(plat::Engine::current()) {}

// This pool makes its own root and keeps it through scene loads, so parked instances below it are
// not lost with a scene.
Pool::Pool(plat::Engine& engine) : _engine(engine) {
    plat::SceneObject& root = _engine.create_object("POOLS");
    _engine.scenes().dont_destroy_on_load(root);
    _root = plat::Handle<plat::SceneObject>(root);
}

// The root belongs to the caller, so the destructor removes only the containers' parent objects
// below it.
Pool::Pool(plat::Engine& engine, plat::SceneObject& root)
    : _engine(engine), _root(plat::Handle<plat::SceneObject>(root)), _ownsRoot(false) {}

// A root that outlived its pool would be one more empty object in the scene for every pool made.
Pool::~Pool() {
    if (_ownsRoot) {
        DestroyIfAlive(_engine, _root);
        return;
    }
    if (!_root) return;  // a given root that is gone (with its engine, perhaps) took the containers along
    for (const auto& [id, container] : _poolContainers) DestroyIfAlive(_engine, container->Parent);
}

// Call it only for a template without a container, since emplace would keep an existing entry. One
// inactive instance is made at once, so the first Spawn already finds one parked.
Pool::PoolContainer& Pool::CreateContainer(const plat::SceneObject& go) {
    auto container = std::make_unique<PoolContainer>();
    container->Prefab = plat::Handle<const plat::SceneObject>(go);
    plat::SceneObject& parent = _engine.create_object(go.name() + "_Pool", &_root->transform());
    container->Parent = plat::Handle<plat::SceneObject>(parent);
    plat::SceneObject& first = _engine.instantiate(go, &parent.transform());
    first.set_active(false);
    container->AvailableInstances.emplace_back(first);
    // Taken before the pointer is moved into the map. The container itself stays where it is on
    // the heap, so this reference and the records' Container pointers survive a rehash.
    PoolContainer& made = *container;
    _poolContainers.emplace(go.instance_id(), std::move(container));
    _containerOrder.push_back(go.instance_id());
    return made;
}

plat::SceneObject* Pool::TakeAvailable(PoolContainer& container) {
    // Instances destroyed by someone else are dropped here rather than handed out.
    while (!container.AvailableInstances.empty()) {
        // Taken from the front while Despawn adds at the back, so the instance parked longest is
        // reused first.
        plat::Handle<plat::SceneObject> next = container.AvailableInstances.front();
        container.AvailableInstances.pop_front();
        if (IsUsable(next)) return &next.get();
        _poolInstances.erase(next.instance_id());
    }
    return nullptr;
}

// Preparing the same template again returns its container and adds no instance.
const Pool::PoolContainer& Pool::Prepare(const plat::SceneObject& go) {
    auto found = _poolContainers.find(go.instance_id());
    return found != _poolContainers.end() ? *found->second : CreateContainer(go);
}

plat::SceneObject& Pool::Spawn(const plat::SceneObject& go, plat::Transform* parent) {
    auto found = _poolContainers.find(go.instance_id());
    PoolContainer& container = found != _poolContainers.end() ? *found->second : CreateContainer(go);

    plat::SceneObject* instance = TakeAvailable(container);
    // With no instance parked, the pool grows by one. The first Spawn uses A, made with the
    // container; a second one while A is active creates B.
    if (!instance) instance = &_engine.instantiate(go);
    // A copy takes the template's own flag: an inactive template would hand out inactive copies.
    instance->set_active(true);
    instance->transform().set_parent(parent, true);
    container.ActiveInstances.emplace_back(*instance);

    // A reused instance keeps its record and a new one gets its first; the lines below set all of
    // it either way.
    auto [record, added] = _poolInstances.try_emplace(instance->instance_id());
    record->second.ItemInstance = plat::Handle<plat::SceneObject>(*instance);
    record->second.IsActive = true;
    record->second.Container = &container;
    return *instance;
}

// False means the pool has no record of the object, which includes a prepared instance that was
// never spawned.
bool Pool::Despawn(const plat::SceneObject& go) {
    auto found = _poolInstances.find(go.instance_id());
    if (found == _poolInstances.end()) return false;
    PoolItemInstance& record = found->second;
    // Parking an instance twice would list it twice as available and hand it to two users.
    if (!record.IsActive) return true;
    PoolContainer& container = *record.Container;
    container.AvailableInstances.push_back(record.ItemInstance);
    auto& active = container.ActiveInstances;
    // The search has to succeed, because erasing at end() is undefined. It does as long as
    // IsActive is true exactly while the instance is listed here.
    active.erase(std::find(active.begin(), active.end(), record.ItemInstance));
    record.IsActive = false;
    plat::SceneObject& object = record.ItemInstance.get();
    object.transform().set_parent(&container.Parent->transform(), true);
    object.set_active(false);
    return true;
}

void Pool::TearDown(const plat::SceneObject& go) { TearDownContainer(go.instance_id()); }

void Pool::TearDown() {
    // A copy, because each tear-down removes its id from _containerOrder during the loop.
    const std::vector<plat::InstanceId> order = _containerOrder;
    for (const plat::InstanceId id : order) TearDownContainer(id);
}

void Pool::TearDownContainer(plat::InstanceId templateId) {
    auto found = _poolContainers.find(templateId);
    if (found == _poolContainers.end()) return;
    PoolContainer& container = *found->second;
    // Active instances may hang under other parents, so destroying the container's parent would
    // not reach them.
    for (const auto& instance : container.ActiveInstances) DestroyIfAlive(_engine, instance);
    for (const auto& instance : container.AvailableInstances) DestroyIfAlive(_engine, instance);
    DestroyIfAlive(_engine, container.Parent);
    // Instance ids are never reused, so the records of destroyed instances would only pile up.
    std::erase_if(_poolInstances, [&](const auto& entry) { return entry.second.Container == &container; });
    std::erase(_containerOrder, templateId);
    // Last, because this frees the container that the steps above still use.
    _poolContainers.erase(found);
}

// The pointer is valid until the template is torn down or the pool is destroyed.
const Pool::PoolContainer* Pool::FindContainer(const plat::SceneObject& go) const {
    auto found = _poolContainers.find(go.instance_id());
    return found == _poolContainers.end() ? nullptr : found->second.get();
}

// A despawned instance still has its record, with IsActive false.
const Pool::PoolItemInstance* Pool::FindInstance(const plat::SceneObject& go) const {
    auto found = _poolInstances.find(go.instance_id());
    return found == _poolInstances.end() ? nullptr : &found->second;
}

// Both of the caller's references are cleared in each case, so a second call does nothing. If the
// caller was the last owner, this also destroys the pool, which is why the object is parked first.
void ReleaseToPool(plat::Handle<plat::SceneObject>& object, std::shared_ptr<Pool>& pool) {
    if (pool && IsUsable(object)) pool->Despawn(object.get());
    object.reset();
    pool.reset();
}

}  // namespace zarn::tubeway2
