/*
 * Turns the ordering declarations of system classes into pairs of system objects and sorts the
 * systems by them. Sort() has GenerateConstraints() resolve each declared class to an instance in
 * the list, then hands the pairs to Sorting::Ordered(), which works on the instances alone.
 */
#include "core/ecs/ecs_systems_ordering.hpp"

#include <algorithm>

#include "platform/base/errors.hpp"

namespace zarn::common::EcsSystemsOrdering {

namespace {

// Two classes can declare one relation from both sides: "A before B" and "B after A" both give (A,
// B), which is stored once.
void AddOnce(std::vector<Sorting::Order<SystemPtr>>& set, SystemPtr first, SystemPtr second) {
    Sorting::Order<SystemPtr> pair(std::move(first), std::move(second));
    if (std::find(set.begin(), set.end(), pair) == set.end()) set.push_back(std::move(pair));
}

std::string MissingTarget(const IEcsSystem& system, std::string_view relation, const EcsSystemClass& target) {
    const std::string name(target.Name);
    return std::string(system.SystemClass().Name) + " must update " + std::string(relation) + " " + name + ", but " +
           name + " was not found";
}

}  // namespace

std::vector<Sorting::Order<SystemPtr>> GenerateConstraints(std::span<const SystemPtr> systems) {
    std::vector<Sorting::Order<SystemPtr>> constraints;
    for (const SystemPtr& s : systems) {
        const EcsSystemOrdering& ordering = s->Ordering();
        for (const EcsRunBefore& before : ordering.RunBefore) {
            const EcsSystemClass& target = before.System();
            // An optional target that is absent simply yields no pair.
            if (SystemPtr t = FindSystemByType(systems, target)) AddOnce(constraints, s, t);
            else if (before.Required) throw plat::Exception(MissingTarget(*s, "before", target));
        }
        for (const EcsRunAfter& after : ordering.RunAfter) {
            const EcsSystemClass& target = after.System();
            // The arguments are swapped because a pair is always (earlier, later).
            if (SystemPtr t = FindSystemByType(systems, target)) AddOnce(constraints, t, s);
            else if (after.Required) throw plat::Exception(MissingTarget(*s, "after", target));
        }
    }
    return constraints;
}

SystemPtr FindSystemByType(std::span<const SystemPtr> systems, const EcsSystemClass& systemClass) {
    // Compares the type_info objects rather than their addresses, which may differ for one type
    // across shared libraries. If the class is listed twice, only its first instance is found.
    for (const SystemPtr& s : systems)
        if (*s->SystemClass().Key == *systemClass.Key) return s;
    return nullptr;
}

std::string SystemText(const SystemPtr& system) { return system->SystemClass().QualifiedName; }

std::vector<SystemPtr> Sort(std::span<const SystemPtr> systems) {
    const auto constraints = GenerateConstraints(systems);
    return Sorting::Ordered<SystemPtr>(systems, constraints, &SystemText);
}

}  // namespace zarn::common::EcsSystemsOrdering
