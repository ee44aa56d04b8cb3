/*
 * Supplies one shared, empty ordering for system classes that declare none.
 */
#include "core/ecs/ecs_system.hpp"

namespace zarn::common {

const EcsSystemOrdering& IEcsSystem::Ordering() const {
    static const EcsSystemOrdering none;
    return none;
}

}  // namespace zarn::common
