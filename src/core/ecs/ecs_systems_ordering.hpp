#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/ecs/ecs_system.hpp"
#include "core/ecs/sorting.hpp"

namespace zarn::common::EcsSystemsOrdering {

using SystemPtr = std::shared_ptr<IEcsSystem>;

// The "runs before" pairs the systems' classes declare, each pair once, in the order first
// declared. A required declaration whose class is not in the list throws.
std::vector<Sorting::Order<SystemPtr>> GenerateConstraints(std::span<const SystemPtr> systems);

// The first system whose exact class is the given one (never a base class), or null.
SystemPtr FindSystemByType(std::span<const SystemPtr> systems, const EcsSystemClass& systemClass);

// The systems in an order that satisfies their declarations; registration order otherwise.
std::vector<SystemPtr> Sort(std::span<const SystemPtr> systems);

// A system's text form in messages: its qualified class name.
std::string SystemText(const SystemPtr& system);

}  // namespace zarn::common::EcsSystemsOrdering
