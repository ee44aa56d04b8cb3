/*
 * Places pooled template copies under a spawn point and tracks them by handle in _instances.
 * GetInstance takes and records a copy, Spawn then builds the tree on it, and Despawn takes down
 * each tree before its copy goes back to the pool. When other code returns a copy,
 * OnInstanceDespawn starts a task that drops the record. Objects may vanish while a coroutine
 * waits, so handles are tested afterwards.
 */
#include "level/legacy/themes/themed_spawn_old.hpp"

#include <algorithm>

#include "level/legacy/generator/time_limiter.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/services/task_utils.hpp"
#include "level/legacy/themes/despawn_themed_spawn_config.hpp"
#include "level/legacy/themes/theme_config_old.hpp"
#include "platform/base/math.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

// Null covers three cases: no theme, a tag the chain lacks, and an entry without a template.
// Otherwise an offset of (0, 0, 10) with an _offset of (1, 0, 0) gives the local position (1, 0,
// 10).
plat::SceneObject* ThemedSpawn_Old::GetInstance(gamecore::DataContainer& data, ThemeConfig_Old* theme,
                                                const plat::Vec3& offset) {
    const plat::SceneObject* prefab = theme ? theme->GetReferencedPrefab(_referenceTag) : nullptr;
    if (!prefab) return nullptr;
    plat::SceneObject& instance = gamecore::PoolManager::Spawn(*prefab, data, &transform(), this);
    instance.transform().set_local_position(offset + _offset);
    instance.transform().set_local_euler_angles(_angleOffset);
    _instances.emplace_back(&instance);
    return &instance;
}

plat::async::Task<> ThemedSpawn_Old::Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                                           gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) {
    const plat::Handle<ThemedSpawn_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    owner().set_active(true);
    plat::SceneObject* instance = GetInstance(data, theme, offset);
    if (!instance) co_return;
    // The copy's own tree is built in its own local space.
    if (auto* tree = instance->get_component<BaseLevelComponent_Old>())
        co_await tree->Spawn(data, theme, plat::Vec3(0.0f), random, limiter);
}

plat::async::Task<> ThemedSpawn_Old::Despawn(TimeLimiter& limiter) {
    const plat::Handle<ThemedSpawn_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    owner().set_active(true);
    // Iterates over a copy, because OnInstanceDespawnAsync may erase from _instances while a tree
    // despawn is awaited.
    const std::vector<plat::Handle<plat::SceneObject>> instances = _instances;
    for (const plat::Handle<plat::SceneObject>& entry : instances) {
        if (!entry) continue;
        if (auto* tree = entry->get_component<BaseLevelComponent_Old>()) {
            co_await tree->Despawn(limiter);
            if (!self) co_return;
        }
        // Looked up again after the wait, during which the copy may have been destroyed.
        if (plat::SceneObject* instance = entry.try_get()) gamecore::PoolManager::Despawn(*instance, this);
    }
    _instances.clear();
}

plat::async::Task<> ThemedSpawn_Old::Despawn(plat::Vec3 from, float maxDistanceZ,
                                             const DespawnThemedSpawnConfig* config, BaseLevelComponent_Old* current,
                                             TimeLimiter& limiter) {
    if (!current || (config && config->Ignores(_referenceTag))) co_return;
    const float z = current->transform().position().z;
    // The range is half open: from.z 10 and maxDistanceZ 5 take in 10 up to but not including 15,
    // judged by the position of current rather than of this spawn point.
    if (z >= from.z && z < from.z + maxDistanceZ) co_await current->Despawn(limiter);
}

void ThemedSpawn_Old::OnInstanceDespawn(plat::SceneObject& instance) {
    gamecore::TaskUtils::Run(OnInstanceDespawnAsync(instance));
}

plat::async::Task<> ThemedSpawn_Old::OnInstanceDespawnAsync(plat::SceneObject& instance) {
    const plat::Handle<ThemedSpawn_Old> self(this);
    // The handle is made before the wait, so the record can be erased afterwards without touching
    // the instance again.
    const plat::Handle<plat::SceneObject> object(&instance);
    TimeLimiter limiter(1);
    if (auto* tree = instance.get_component<BaseLevelComponent_Old>()) co_await tree->Despawn(limiter);
    if (!self) co_return;
    std::erase(_instances, object);
}

void ThemedSpawn_Old::reflect(plat::TypeBuilder<ThemedSpawn_Old>& t) {
    t.field("_referenceTag", &ThemedSpawn_Old::_referenceTag)
        .field("_offset", &ThemedSpawn_Old::_offset)
        .field("_angleOffset", &ThemedSpawn_Old::_angleOffset);
}

}  // namespace zarn::runner
