#include "bootstrap/model/services.hpp"

namespace zarn::tubeway2 {

Services::Services()
    : Build(common::BuildDetails::Default()),
      Debug(std::make_shared<DebugSettings>()),
      Environment(MetaEnvironment::Default()),
      Citadel(std::make_shared<NullCitadelService>()),
      UserAttribution(std::make_shared<NullUserAttributionService>()) {}

}  // namespace zarn::tubeway2
