/*
 * Holds the default walks over the content tree and the keys that make random draws repeatable.
 * Spawn waits on the limiter, activates its object and goes through the children in list order;
 * the plain Despawn visits them the same way and then forgets the dynamic ones. These are
 * coroutines, so the component may be destroyed while one is suspended: each keeps a handle to
 * itself and tests it after waiting, before it touches a member again.
 */
#include "level/legacy/components/base_level_component_old.hpp"

#include <algorithm>

#include "level/legacy/generator/time_limiter.hpp"
#include "platform/base/console.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

// The name is hashed once, when the key is first needed, so renaming the object later does not
// change its draws. GetKey overwrites the position part on every call.
gamecore::DeterminismKey& BaseLevelComponent_Old::Key() {
    if (!_determinismKey.IsValid())
        _determinismKey = gamecore::DeterminismKey(plat::stable_string_hash(owner().name()));
    return _determinismKey;
}

// Subtracting the root's position keeps the chunk's own placement out of the key: an object at z
// 130 under a root at 100 is keyed with 30.
gamecore::DeterminismKey BaseLevelComponent_Old::GetKey() {
    const plat::Vec3 local = transform().position() - transform().root().position();
    return GetKey(local);
}

gamecore::DeterminismKey BaseLevelComponent_Old::GetKey(const plat::Vec3& overrideLocalPosition) {
    gamecore::DeterminismKey& key = Key();
    key.Set(overrideLocalPosition.x, overrideLocalPosition.y, overrideLocalPosition.z);
    // Returned by value, so a key already handed out keeps its position when the cached one is set
    // again.
    return key;
}

void BaseLevelComponent_Old::ReportMissingChild() const {
    plat::ConsoleSink::instance().write(plat::LogSeverity::Warning, "BaseLevelComponent_Old",
                                        "Missing child component in " + owner().name());
}

plat::async::Task<> BaseLevelComponent_Old::SpawnChildren(gamecore::DataContainer& data, ThemeConfig_Old* theme,
                                                          plat::Vec3 offset, gamecore::ZarnRandomInstance& random,
                                                          TimeLimiter& limiter) {
    const plat::Handle<BaseLevelComponent_Old> self(this);
    // By index: a child's spawn may add dynamic children to this list.
    for (std::size_t i = 0; i < _childComponents.size(); ++i) {
        BaseLevelComponent_Old* child = _childComponents[i].try_get();
        if (!child) {
            // A missing child costs a warning only; its later siblings still spawn.
            ReportMissingChild();
            continue;
        }
        co_await child->Spawn(data, theme, offset, random, limiter);
        if (!self) co_return;  // destroyed while the child spawned
    }
}

plat::async::Task<> BaseLevelComponent_Old::Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme,
                                                  plat::Vec3 offset, gamecore::ZarnRandomInstance& random,
                                                  TimeLimiter& limiter) {
    const plat::Handle<BaseLevelComponent_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    // Activation comes after the wait and before the children, so they spawn below an object that
    // is already switched on.
    owner().set_active(true);
    co_await SpawnChildren(data, theme, offset, random, limiter);
}

// Leaves its own object active; overriding kinds and callers decide about hiding it.
plat::async::Task<> BaseLevelComponent_Old::Despawn(TimeLimiter& limiter) {
    const plat::Handle<BaseLevelComponent_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    for (std::size_t i = 0; i < _childComponents.size(); ++i) {
        BaseLevelComponent_Old* child = _childComponents[i].try_get();
        if (!child) continue;
        co_await child->Despawn(limiter);
        if (!self) co_return;
    }
    // Runs after the loop so that dynamic children are despawned before they are dropped. Two
    // authored children and one dynamic child shrink back to two. Both lists must be emptied of
    // them together.
    std::erase_if(_childComponents, [this](const plat::Handle<BaseLevelComponent_Old>& child) {
        return std::find(_dynamicChildComponents.begin(), _dynamicChildComponents.end(), child) !=
               _dynamicChildComponents.end();
    });
    _dynamicChildComponents.clear();
}

// Here the list walked belongs to current, not to this component, so both need a handle. The
// distance and config are only passed along.
plat::async::Task<> BaseLevelComponent_Old::Despawn(plat::Vec3 from, float maxDistanceZ,
                                                    const DespawnThemedSpawnConfig* config,
                                                    BaseLevelComponent_Old* current, TimeLimiter& limiter) {
    const plat::Handle<BaseLevelComponent_Old> self(this);
    const plat::Handle<BaseLevelComponent_Old> node(current);
    co_await limiter.WaitTask();
    if (!self || !node) co_return;
    // The node is tested before its list is read, because the previous child's despawn may have
    // destroyed it.
    for (std::size_t i = 0; node && i < current->_childComponents.size(); ++i) {
        BaseLevelComponent_Old* child = current->_childComponents[i].try_get();
        if (!child) continue;
        co_await child->Despawn(from, maxDistanceZ, config, child, limiter);
    }
}

// The first list makes the walks visit the component, the second marks it for removal. Adding it
// twice would spawn it twice.
void BaseLevelComponent_Old::AddDynamicChildComponent(BaseLevelComponent_Old& component) {
    _childComponents.emplace_back(&component);
    _dynamicChildComponents.emplace_back(&component);
}

void BaseLevelComponent_Old::reflect(plat::TypeBuilder<BaseLevelComponent_Old>& t) {
    t.field("_childComponents", &BaseLevelComponent_Old::_childComponents)
        .field("_despawnHandler", &BaseLevelComponent_Old::_despawnHandler);
}

}  // namespace zarn::runner
