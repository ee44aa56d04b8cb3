#include "backend/deletion/install_data_deletion_service.hpp"

#include <memory>

#include "backend/deletion/data_deletion_service.hpp"
#include "backend/model/http/http_requester.hpp"

namespace zarn::tubeway2 {

void InstallDataDeletionService(Services& services, const common::Log& log) {
    services.DataDeletion = std::make_shared<DataDeletionService>(
        services.Requester, services.Auth, services.Profile, services.Network, services.Environment.MetaEndpointURL);
    log.Info("DataDeletion service initialized");
}

}  // namespace zarn::tubeway2
