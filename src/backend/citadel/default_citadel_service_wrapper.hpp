/*
 * Declares an adapter that lets callers of ICitadelService work with a shared
 * DefaultCitadelService, narrowing two operations to the interface's simpler shape.
 */
#pragma once

#include <memory>

#include "backend/citadel/default_citadel_service.hpp"
#include "backend/model/i_citadel_service.hpp"

namespace zarn::common {

// The facade as the game's ICitadelService: every operation forwarded as it is.
class DefaultCitadelServiceWrapper final : public ICitadelService {
public:
    explicit DefaultCitadelServiceWrapper(std::shared_ptr<citadel::DefaultCitadelService> service);

    plat::async::Task<citadel::ManifestUpdate> UpdateManifest(plat::async::CancellationToken token) override;
    // The staged GamedataSet is dropped; callers learn only whether staging finished or failed.
    plat::async::Task<> StageGamedataUpdate(plat::async::CancellationToken token) override;
    plat::async::Task<> ApplyGamedataUpdate(plat::async::CancellationToken token) override;
    plat::async::Task<citadel::ClientManifest> LoadManifest(plat::async::CancellationToken token) override;
    // Offers no choice of object names; the service receives std::nullopt in their place.
    plat::async::Task<citadel::GamedataWithMetaInformation> LoadGamedataWithMetaInformation(
        plat::async::CancellationToken token) override;
    plat::async::Task<> SetExperiment(citadel::ClientExperiment experiment,
                                      plat::async::CancellationToken token) override;
    plat::async::Task<> SetOverride(citadel::GamedataReference reference,
                                    plat::async::CancellationToken token) override;
    plat::async::Task<> ClearOverride(plat::async::CancellationToken token) override;
    plat::async::Task<> ClearPinned(plat::async::CancellationToken token) override;

    // Gives access to what the interface leaves out, such as ReadCurrentGamedataKey. The reference
    // lives as long as the wrapper, so copy the pointer to keep the service longer.
    const std::shared_ptr<citadel::DefaultCitadelService>& Service() const { return _service; }

private:
    // The constructor throws on null, so the methods use it unchecked.
    std::shared_ptr<citadel::DefaultCitadelService> _service;
};

}  // namespace zarn::common
