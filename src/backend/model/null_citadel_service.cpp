#include "backend/model/i_citadel_service.hpp"

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

plat::async::Task<citadel::GamedataWithMetaInformation> NullCitadelService::LoadGamedataWithMetaInformation(
    plat::async::CancellationToken) {
    throw plat::NotImplementedException();
}

}  // namespace zarn::tubeway2
