#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "core/ecs/ecs_system.hpp"
#include "core/ecs/ecs_system_groups.hpp"
#include "core/ecs/ecs_system_type.hpp"
#include "core/log/log.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"

namespace zarn::common {

// Collects system registrations for the init, run, destroy and defocus groups of one set and
// builds the four groups, each sorted by its systems' ordering declarations.
class EcsSystemsBuilder {
public:
    using SystemPtr = std::shared_ptr<IEcsSystem>;
    using WithBuilder = std::function<void(EcsSystemsBuilder&)>;

    template <class S>
    EcsSystemsBuilder(Log log, plat::ecs::World& world, S* shared)
        : World(&world),
          _log(std::move(log)),
          _makeGroup([&world, shared] { return std::make_shared<plat::ecs::Systems>(world, shared); }) {}
    EcsSystemsBuilder(Log log, plat::ecs::World& world);

    plat::ecs::World* World;

    EcsSystemsBuilder& Add(std::initializer_list<SystemPtr> systems) { return AddSystems(EcsSystemType::All, systems); }
    EcsSystemsBuilder& AddPartial(EcsSystemType type, std::initializer_list<SystemPtr> systems) {
        return AddSystems(type, systems);
    }
    EcsSystemsBuilder& AddIf(bool condition, std::initializer_list<SystemPtr> systems) {
        return condition ? AddSystems(EcsSystemType::All, systems) : *this;
    }
    EcsSystemsBuilder& AddIfPartial(EcsSystemType type, bool condition, std::initializer_list<SystemPtr> systems) {
        return condition ? AddSystems(type, systems) : *this;
    }
    // The factory is called only when the condition holds.
    template <class F>
        requires std::invocable<F&> && std::convertible_to<std::invoke_result_t<F&>, SystemPtr>
    EcsSystemsBuilder& AddIf(bool condition, F&& factory) {
        if (!condition) return *this;
        const SystemPtr system = factory();
        return AddSystems(EcsSystemType::All, {system});
    }
    EcsSystemsBuilder& AddIf(bool condition, const WithBuilder& withBuilder);
    EcsSystemsBuilder& AddIf(bool condition, const WithBuilder& whenTrue, const WithBuilder& whenFalse);
    EcsSystemsBuilder& AddInject(std::initializer_list<plat::ecs::InjectObject> objects);

    // Throws on a missing required ordering target, a repeated system or a cycle.
    EcsSystemGroups Build();

private:
    EcsSystemsBuilder& AddSystems(EcsSystemType type, std::initializer_list<SystemPtr> systems);
    EcsGroup BuildGroup(const std::vector<SystemPtr>& systems) const;

    Log _log;
    std::function<EcsGroup()> _makeGroup;
    std::vector<SystemPtr> _pendingInitSystems;
    std::vector<SystemPtr> _pendingRunSystems;
    std::vector<SystemPtr> _pendingDestroySystems;
    std::vector<SystemPtr> _pendingDefocusSystems;
    std::vector<plat::ecs::InjectObject> _customInjects;
};

// One group, in registration order as far as the ordering declarations allow; no role checks.
class EcsSystemsBuilderSimple {
public:
    using SystemPtr = std::shared_ptr<IEcsSystem>;

    template <class S>
    EcsSystemsBuilderSimple(plat::ecs::World& world, S* shared)
        : World(&world), _makeGroup([&world, shared] { return std::make_shared<plat::ecs::Systems>(world, shared); }) {}
    explicit EcsSystemsBuilderSimple(plat::ecs::World& world);

    plat::ecs::World* World;

    EcsSystemsBuilderSimple& Add(std::initializer_list<SystemPtr> systems);
    EcsSystemsBuilderSimple& AddInject(std::initializer_list<plat::ecs::InjectObject> objects);
    EcsGroup Build();

private:
    std::function<EcsGroup()> _makeGroup;
    std::vector<SystemPtr> _pendingSystems;
    std::vector<plat::ecs::InjectObject> _customInjects;
};

// Sorts, adds, injects and prepares one group; shared by both builders.
EcsGroup BuildSortedGroup(EcsGroup group, const std::vector<std::shared_ptr<IEcsSystem>>& systems,
                          const std::vector<plat::ecs::InjectObject>& customInjects);

}  // namespace zarn::common
