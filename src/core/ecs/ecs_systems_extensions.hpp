#pragma once

#include "platform/async/task.hpp"

namespace plat::ecs {
class Systems;
}

// The game's operations on one group beside the framework's own.
namespace zarn::common::EcsSystemsExtensions {

// Starts the loads of every system with the load role, in group order, then awaits them all;
// fails with the innermost cause of a failure. A load that throws while being started fails
// the task at once and the later loads are not started.
plat::async::Task<> Load(plat::ecs::Systems& systems);

// The defocus role of each system, from the last system to the first.
void Defocus(plat::ecs::Systems& systems);

// The destroy roles, then the post-destroy roles, each pass from the last system to the first;
// the group keeps its systems so it can be loaded and initialised again.
void DestroyWithoutClear(plat::ecs::Systems& systems);

}  // namespace zarn::common::EcsSystemsExtensions
