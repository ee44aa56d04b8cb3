/*
 * Tries a save on each run; WriteIfDirty does nothing when none is due.
 */
#include "meta/profile/persist_profile_system.hpp"

#include "meta/model/profile/profile_service.hpp"

namespace zarn::tubeway2 {

void PersistProfileSystem::run(plat::ecs::Systems&) { _service->WriteIfDirty(); }

}  // namespace zarn::tubeway2
