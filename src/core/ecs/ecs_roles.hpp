#pragma once

#include "platform/async/task.hpp"

namespace plat::ecs {
class Systems;
}

namespace zarn::common {

// The game's roles beside the framework's own (pre-init, init, run, destroy, post-destroy).

// Prepares data (assets, configuration) before the group is initialised.
class IEcsLoadSystem {
public:
    virtual ~IEcsLoadSystem() = default;
    virtual plat::async::Task<> Load(plat::ecs::Systems& systems) = 0;
};

// Called when the application loses focus or is paused.
class IEcsDefocusSystem {
public:
    virtual ~IEcsDefocusSystem() = default;
    virtual void Defocus(plat::ecs::Systems& systems) = 0;
};

}  // namespace zarn::common
