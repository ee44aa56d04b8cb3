/*
 * Keeps the static list of active despawn affectors and sweeps it for those passed by a position.
 * Spawn and Despawn of the component maintain the list; the static Despawn starts Sweep, which
 * picks affectors by position and hands each one, then its group, to Remove. Remove takes the
 * entry off the list and ends the level component on its root. The list is shared by all sweeps
 * and may change whenever one of them is suspended.
 */
#include "level/legacy/affectors/despawn_affector.hpp"

#include <algorithm>
#include <cmath>

#include "level/legacy/behaviours/behaviour_interfaces.hpp"
#include "level/legacy/components/base_level_component_old.hpp"
#include "level/legacy/generator/time_limiter.hpp"
#include "level/legacy/pool/pool_manager.hpp"
#include "level/legacy/runner/runner_data.hpp"
#include "level/legacy/services/task_utils.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

namespace {

using List = std::vector<plat::Handle<DespawnAffector>>;

std::ptrdiff_t IndexOf(const List& list, const plat::Handle<DespawnAffector>& affector) {
    const auto found = std::find(list.begin(), list.end(), affector);
    // -1 stands for an affector that is not, or no longer, in the list.
    return found == list.end() ? -1 : found - list.begin();
}

}  // namespace

void DespawnAffector::Spawn() {
    const plat::Handle<DespawnAffector> self(this);
    std::erase_if(_activeDespawnAffectors, [](const plat::Handle<DespawnAffector>& entry) { return !entry; });
    // Spawning twice leaves a single entry, so one Remove is enough to take an affector out.
    if (IndexOf(_activeDespawnAffectors, self) < 0) _activeDespawnAffectors.push_back(self);
}

void DespawnAffector::Despawn() {
    const plat::Handle<DespawnAffector> self(this);
    std::erase_if(_activeDespawnAffectors,
                  [&](const plat::Handle<DespawnAffector>& entry) { return entry == self || !entry; });
}

std::vector<DespawnAffector*> DespawnAffector::Active() {
    std::erase_if(_activeDespawnAffectors, [](const plat::Handle<DespawnAffector>& entry) { return !entry; });
    std::vector<DespawnAffector*> out;
    for (const auto& entry : _activeDespawnAffectors) out.push_back(entry.try_get());
    return out;
}

void DespawnAffector::Despawn(gamecore::DataContainer& data, float positionX, float positionZ, TimeLimiter& limiter) {
    gamecore::TaskUtils::Run(Sweep(data, positionX, positionZ, limiter));
}

plat::async::Task<> DespawnAffector::Sweep(gamecore::DataContainer& data, float positionX, float positionZ,
                                           TimeLimiter& limiter) {
    List& list = _activeDespawnAffectors;
    // Despawns spread over frames enable and disable affectors meanwhile: the length is tested
    // on every turn and a group's members are looked up again by identity.
    std::size_t i = 0;
    while (i < list.size()) {
        const plat::Handle<DespawnAffector> affector = list[i];
        if (!affector) {
            // The next entry moves into index i, so i stays as it is.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const plat::Vec3 position = affector->transform().position();
        // The sideways limit is exclusive and the z limit inclusive: with positionX 0 and
        // positionZ 50, an affector at x 8.9, z 50 is taken, while one at x 9 or z 50.1 stays.
        if (!(position.z <= positionZ && std::abs(position.x - positionX) < SweepHalfWidth)) {
            ++i;
            continue;
        }
        // The group is collected before the first removal, since afterwards the affector may be
        // gone and its parent out of reach. Members go with it wherever they stand; the position
        // test is not repeated for them.
        const plat::Handle<DespawnAffectorRoot> root(affector->owner().get_component_in_parent<DespawnAffectorRoot>());
        std::vector<plat::Handle<DespawnAffector>> group;
        if (root)
            for (DespawnAffector* member : root->owner().get_components_in_children<DespawnAffector>())
                if (member != affector.try_get()) group.emplace_back(member);
        co_await Remove(data, limiter, i, affector);
        for (const plat::Handle<DespawnAffector>& member : group) {
            const std::ptrdiff_t at = IndexOf(list, member);
            // A member that left the list during an earlier wait is skipped.
            if (at >= 0 && member) co_await Remove(data, limiter, static_cast<std::size_t>(at), member);
        }
    }
}

plat::async::Task<> DespawnAffector::Remove(gamecore::DataContainer& data, TimeLimiter& limiter, std::size_t index,
                                            plat::Handle<DespawnAffector> affector) {
    List& list = _activeDespawnAffectors;
    // Erased before anything is awaited and before the early returns below. Sweep does not advance
    // its index after a removal, so it relies on the list getting shorter even when there is
    // nothing to despawn.
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    if (!affector) co_return;
    const plat::Handle<plat::SceneObject> root = affector->_root;
    BaseLevelComponent_Old* component = root ? root->get_component<BaseLevelComponent_Old>() : nullptr;
    if (!component) co_return;
    // A handler that can process takes over completely: the component's own Despawn is not awaited
    // and the root is not handed to the pool from here.
    if (auto* process = dynamic_cast<gamecore::IProcess*>(component->DespawnHandler().try_get())) {
        process->Process(data, FrameDeltaTime());
        co_return;
    }
    co_await component->Despawn(limiter);
    // The root is looked up again because the object may have been destroyed during the wait.
    if (plat::SceneObject* object = root.try_get()) gamecore::PoolManager::Despawn(*object);
}

void DespawnAffector::reflect(plat::TypeBuilder<DespawnAffector>& t) { t.field("_root", &DespawnAffector::_root); }

}  // namespace zarn::runner
