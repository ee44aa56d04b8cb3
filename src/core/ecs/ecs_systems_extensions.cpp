/*
 * Runs the load, defocus and destroy roles over the systems of one group. The load and defocus
 * roles are found by dynamic_cast, the destroy roles through roles(). Defocus and destruction walk
 * the list backwards, so a system is handled before the ones it was ordered after.
 */
#include "core/ecs/ecs_systems_extensions.hpp"

#include <vector>

#include "core/ecs/ecs_roles.hpp"
#include "platform/async/when_all.hpp"
#include "platform/base/errors.hpp"
#include "platform/ecs/systems.hpp"

namespace zarn::common::EcsSystemsExtensions {

plat::async::Task<> Load(plat::ecs::Systems& systems) {
    std::vector<plat::async::Task<>> loads;
    for (const auto& system : systems.all_systems()) {
        if (auto* loader = dynamic_cast<IEcsLoadSystem*>(system.get())) loads.push_back(loader->Load(systems));
    }
    // Carries the unwrapped cause out of the handler, to be rethrown once the handler has ended.
    std::exception_ptr failure;
    try {
        co_await plat::async::when_all(std::move(loads));
    } catch (...) {
        failure = plat::base_exception(std::current_exception());
    }
    if (failure) std::rethrow_exception(failure);
}

void Defocus(plat::ecs::Systems& systems) {
    const auto all = systems.all_systems();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (auto* d = dynamic_cast<IEcsDefocusSystem*>(it->get())) d->Defocus(systems);
    }
}

void DestroyWithoutClear(plat::ecs::Systems& systems) {
    const auto all = systems.all_systems();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (auto* d = (*it)->roles().destroy) d->destroy(systems);
    }
    // A separate pass, so that no post_destroy runs until every destroy has returned.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (auto* d = (*it)->roles().post_destroy) d->post_destroy(systems);
    }
}

}  // namespace zarn::common::EcsSystemsExtensions
