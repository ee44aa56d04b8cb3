#pragma once

#include "bootstrap/model/services.hpp"
#include "core/log/log.hpp"

namespace zarn::tubeway2 {

// Puts the data-deletion client in the container: over its shared requester, its account
// wrapper, profile and network services, and the environment's endpoint as they stand now, so
// it runs after the items that install those. Logs "DataDeletion service initialized".
void InstallDataDeletionService(Services& services, const common::Log& log);

}  // namespace zarn::tubeway2
