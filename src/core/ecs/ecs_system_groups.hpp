#pragma once

#include <memory>

namespace plat::ecs {
class Systems;
}

namespace zarn::common {

using EcsGroup = std::shared_ptr<plat::ecs::Systems>;

// The four groups of one set of systems, in the order init, run, destroy, defocus. A group may
// be absent.
struct EcsSystemGroups {
    EcsGroup Init;
    EcsGroup Run;
    EcsGroup Destroy;
    EcsGroup Defocus;
};

}  // namespace zarn::common
