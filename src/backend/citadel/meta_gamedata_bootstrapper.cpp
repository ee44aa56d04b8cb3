#include "backend/citadel/meta_gamedata_bootstrapper.hpp"

#include <memory>
#include <utility>

#include "meta/model/gamedata/gamedata_service.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/enum_traits.hpp"

namespace zarn::tubeway2 {

namespace {

struct LoadedGamedata {
    Gamedata::Details Details;
    Gamedata::Collection Collection;
};

plat::async::Task<LoadedGamedata> LoadAndRead(std::shared_ptr<common::ICitadelService> citadel,
                                              plat::async::CancellationToken token) {
    citadel::GamedataWithMetaInformation loaded = co_await citadel->LoadGamedataWithMetaInformation(token);
    Gamedata::Details details(loaded.Set.Manifest.Version, loaded.Set.Identifier.Key, loaded.Experiment, loaded.Origin);
    // Takes the objects and disposes them, also when reading fails.
    Gamedata::Collection collection = Gamedata::Collection::FromGamedataObjects(std::move(loaded.Objects));
    co_return LoadedGamedata{std::move(details), std::move(collection)};
}

}  // namespace

plat::async::Task<> MetaGamedataBootstrapper::Execute(const IBootstrapContext& context) {
    // Whether the update succeeded does not matter: the current gamedata is loaded either way.
    (void)co_await _signal;
    const plat::async::CancellationToken token = context.Token();
    std::shared_ptr<common::ICitadelService> citadel = _services.Citadel;
    auto work = [citadel, token] { return LoadAndRead(citadel, token); };
    LoadedGamedata loaded = co_await plat::async::run(std::move(work), token);

    const common::Log& log = context.Log();
    log.Info("Loaded gamedata...");
    log.InfoFormat(" - Origin: {0}", plat::enum_name(loaded.Details.Origin));
    log.Info(" - Version: " + loaded.Details.Version);
    log.Info(" - Key: " + loaded.Details.Key);
    log.InfoFormat(" - Experiment: {0}", loaded.Details.Experiment.ToString());
    _services.GamedataService->Configure(std::move(loaded.Details), std::move(loaded.Collection));
}

}  // namespace zarn::tubeway2
