/*
 * Collects systems in pending lists and turns each list into a sorted, injected and prepared
 * group. EcsSystemsBuilder routes a registration to its lists by type flags and roles, while
 * EcsSystemsBuilderSimple keeps a single list without checks. Both finish in BuildSortedGroup().
 * Injected objects are only stored until then, so AddInject() may come before or after the systems
 * but must precede Build().
 */
#include "core/ecs/ecs_systems_builder.hpp"

#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_systems_ordering.hpp"

namespace zarn::common {

namespace {

// The role interfaces are not bases of IEcsSystem, so the object's dynamic type has to be asked.
template <class Role>
bool Has(const IEcsSystem& system) {
    return dynamic_cast<const Role*>(&system) != nullptr;
}

}  // namespace

// The factory captures the world by reference and runs later, once per group, so the world must
// outlive the builder.
EcsSystemsBuilder::EcsSystemsBuilder(Log log, plat::ecs::World& world)
    : World(&world),
      _log(std::move(log)),
      _makeGroup([&world] { return std::make_shared<plat::ecs::Systems>(world); }) {}

EcsSystemsBuilder& EcsSystemsBuilder::AddIf(bool condition, const WithBuilder& withBuilder) {
    if (condition && withBuilder) withBuilder(*this);
    return *this;
}

EcsSystemsBuilder& EcsSystemsBuilder::AddIf(bool condition, const WithBuilder& whenTrue, const WithBuilder& whenFalse) {
    // The chosen callback may be empty, in which case nothing is added.
    const WithBuilder& chosen = condition ? whenTrue : whenFalse;
    if (chosen) chosen(*this);
    return *this;
}

EcsSystemsBuilder& EcsSystemsBuilder::AddInject(std::initializer_list<plat::ecs::InjectObject> objects) {
    _customInjects.insert(_customInjects.end(), objects.begin(), objects.end());
    return *this;
}

EcsSystemsBuilder& EcsSystemsBuilder::AddSystems(EcsSystemType type, std::initializer_list<SystemPtr> systems) {
    // Only the full value 31 skips the role checks. With Init | Run (5), a system that has just
    // the init role joins the init group and logs an error for the run group.
    const bool all = type == EcsSystemType::All;
    auto admit = [&](std::vector<SystemPtr>& list, bool takesPart, std::string_view what, const SystemPtr& s) {
        if (all || takesPart) list.push_back(s);
        else _log.Error(std::string(what) + " not found for " + std::string(s->SystemClass().Name));
    };
    // One test covers both flags, so Init | Load (3) adds a system once; a second entry would make
    // the sort throw on a duplicate.
    if (HasFlag(type, EcsSystemType::Init) || HasFlag(type, EcsSystemType::Load)) {
        for (const SystemPtr& s : systems)
            admit(_pendingInitSystems, s->roles().pre_init || s->roles().init || Has<IEcsLoadSystem>(*s),
                  "Load and init systems", s);
    }
    if (HasFlag(type, EcsSystemType::Run)) {
        for (const SystemPtr& s : systems) admit(_pendingRunSystems, s->roles().run != nullptr, "Run system", s);
    }
    if (HasFlag(type, EcsSystemType::Destroy)) {
        for (const SystemPtr& s : systems)
            admit(_pendingDestroySystems, s->roles().destroy != nullptr, "Destroy system", s);
    }
    if (HasFlag(type, EcsSystemType::Defocus)) {
        for (const SystemPtr& s : systems)
            admit(_pendingDefocusSystems, Has<IEcsDefocusSystem>(*s), "Defocus system", s);
    }
    return *this;
}

EcsGroup EcsSystemsBuilder::BuildGroup(const std::vector<SystemPtr>& systems) const {
    return BuildSortedGroup(_makeGroup(), systems, _customInjects);
}

// The pending lists are kept, so another call makes new groups around the same system objects. A
// system registered for several groups is likewise shared between them.
EcsSystemGroups EcsSystemsBuilder::Build() {
    EcsSystemGroups groups;
    groups.Init = BuildGroup(_pendingInitSystems);
    groups.Run = BuildGroup(_pendingRunSystems);
    groups.Destroy = BuildGroup(_pendingDestroySystems);
    groups.Defocus = BuildGroup(_pendingDefocusSystems);
    return groups;
}

EcsSystemsBuilderSimple::EcsSystemsBuilderSimple(plat::ecs::World& world)
    : World(&world), _makeGroup([&world] { return std::make_shared<plat::ecs::Systems>(world); }) {}

EcsSystemsBuilderSimple& EcsSystemsBuilderSimple::Add(std::initializer_list<SystemPtr> systems) {
    _pendingSystems.insert(_pendingSystems.end(), systems.begin(), systems.end());
    return *this;
}

EcsSystemsBuilderSimple& EcsSystemsBuilderSimple::AddInject(std::initializer_list<plat::ecs::InjectObject> objects) {
    _customInjects.insert(_customInjects.end(), objects.begin(), objects.end());
    return *this;
}

EcsGroup EcsSystemsBuilderSimple::Build() { return BuildSortedGroup(_makeGroup(), _pendingSystems, _customInjects); }

EcsGroup BuildSortedGroup(EcsGroup group, const std::vector<std::shared_ptr<IEcsSystem>>& systems,
                          const std::vector<plat::ecs::InjectObject>& customInjects) {
    // Sort() finishes before the first add, so a bad ordering throws while nothing has been added
    // to the group.
    for (const auto& s : EcsSystemsOrdering::Sort(systems)) group->add(s);
    group->inject(customInjects);
    group->prepare();
    return group;
}

}  // namespace zarn::common
