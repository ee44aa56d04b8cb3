#pragma once

#include "backend/model/citadel/gamedata_with_meta_information.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::common {

// The gamedata-service client as the game sees it. The update operations (manifest, staging,
// applying, experiments, overrides) come with the backend subsystem.
class ICitadelService {
public:
    virtual ~ICitadelService() = default;

    // The current gamedata: the pinned set, else the one shipped with the application.
    virtual plat::async::Task<citadel::GamedataWithMetaInformation> LoadGamedataWithMetaInformation(
        plat::async::CancellationToken token) = 0;
};

}  // namespace zarn::common

namespace zarn::tubeway2 {

// The client before the update item installs the real one: every operation fails at once.
class NullCitadelService final : public common::ICitadelService {
public:
    plat::async::Task<citadel::GamedataWithMetaInformation> LoadGamedataWithMetaInformation(
        plat::async::CancellationToken token) override;
};

}  // namespace zarn::tubeway2
