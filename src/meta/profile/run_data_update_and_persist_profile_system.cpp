/*
 * The run is credited before the save, since a save made first would store the profile without it.
 */
#include "meta/profile/run_data_update_and_persist_profile_system.hpp"

#include "meta/model/profile/profile_service.hpp"

namespace zarn::tubeway2 {

void RunDataUpdateAndPersistProfileSystem::init(plat::ecs::Systems&) {
    _shared->Profile->UpdateFromRun(*_shared->Run, true);
    _service->WriteIfDirty();
}

}  // namespace zarn::tubeway2
