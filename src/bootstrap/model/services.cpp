#include "bootstrap/model/services.hpp"

#include "backend/model/auth/auth_service.hpp"
#include "backend/model/http/http_requester.hpp"
#include "backend/model/network/network_service.hpp"
#include "core/log/logs.hpp"
#include "meta/model/gamedata/gamedata_service.hpp"
#include "meta/model/profile/memory_profile_storage.hpp"
#include "meta/model/profile/profile_service.hpp"

namespace zarn::tubeway2 {

Services::Services()
    : Build(common::BuildDetails::Default()),
      Debug(std::make_shared<DebugSettings>()),
      Environment(MetaEnvironment::Default()),
      // One requester for every backend client, so that its limit of four holds across them all.
      Requester(std::make_shared<http::HttpRequester>(common::Logs::HTTP(),
                                                      std::make_shared<http::HttpRequester::Configuration>())),
      Citadel(std::make_shared<NullCitadelService>()),
      // Offline until the "network" item starts the listener.
      Network(std::make_shared<NetworkService>()),
      // Nothing is persisted until the profile item replaces this service.
      Profile(std::make_shared<ProfileService>(common::Logs::Default(), std::make_shared<MemoryProfileStorage>())),
      // No identity until the "auth" item installs the account service.
      Auth(std::make_shared<AuthService>(common::Logs::HTTP(), std::make_shared<AuthService::NullAuthService>())),
      UserAttribution(std::make_shared<NullUserAttributionService>()),
      // Empty until the gamedata item loads the current set.
      GamedataService(std::make_shared<tubeway2::GamedataService>()),
      // Refuses every request until start-up installs the client.
      DataDeletion(std::make_shared<NullDataDeletionService>()) {}

}  // namespace zarn::tubeway2
