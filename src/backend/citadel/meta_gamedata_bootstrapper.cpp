#include "backend/citadel/meta_gamedata_bootstrapper.hpp"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "backend/citadel/default_citadel_service.hpp"
#include "backend/citadel/default_citadel_service_wrapper.hpp"
#include "meta/model/gamedata/gamedata_service.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

namespace {

struct LoadedGamedata {
    Gamedata::Details Details;
    Gamedata::Collection Collection;
};

// One load and read: the gamedata, or the failure with the origin it was loading from when the
// client can tell.
struct LoadAttempt {
    std::optional<LoadedGamedata> Loaded;
    std::exception_ptr Failure;
    std::optional<citadel::GamedataOrigin> Origin;
};

// Where the current gamedata comes from, asked of the client when a load failed before saying.
plat::async::Task<std::optional<citadel::GamedataOrigin>> CurrentOrigin(
    std::shared_ptr<common::ICitadelService> citadel, plat::async::CancellationToken token) {
    const auto* wrapper = dynamic_cast<const common::DefaultCitadelServiceWrapper*>(citadel.get());
    if (!wrapper || !wrapper->Service()) co_return std::nullopt;
    std::optional<citadel::GamedataOrigin> origin;
    try {
        origin = (co_await wrapper->Service()->ReadCurrentGamedataKey(token)).Origin;
    } catch (...) {
        // Then the load's own failure stands.
    }
    co_return origin;
}

plat::async::Task<LoadAttempt> TryLoad(std::shared_ptr<common::ICitadelService> citadel,
                                       plat::async::CancellationToken token) {
    LoadAttempt attempt;
    try {
        citadel::GamedataWithMetaInformation loaded = co_await citadel->LoadGamedataWithMetaInformation(token);
        attempt.Origin = loaded.Origin;
        Gamedata::Details details(loaded.Set.Manifest.Version, loaded.Set.Identifier.Key, loaded.Experiment,
                                  loaded.Origin);
        // Takes the objects and disposes them, also when reading fails.
        Gamedata::Collection collection = Gamedata::Collection::FromGamedataObjects(std::move(loaded.Objects));
        attempt.Loaded = LoadedGamedata{std::move(details), std::move(collection)};
    } catch (...) {
        attempt.Failure = std::current_exception();
    }
    if (attempt.Failure && !attempt.Origin) attempt.Origin = co_await CurrentOrigin(citadel, token);
    co_return attempt;
}

// A pin lasts for the client version, so a pinned set that no longer loads or reads would stop
// every start until the application is updated: it is dropped and the shipped set loaded
// instead. An override or forced set keeps failing; those are developers' settings.
plat::async::Task<LoadAttempt> LoadFallingBackFromThePin(common::Log log,
                                                         std::shared_ptr<common::ICitadelService> citadel,
                                                         plat::async::CancellationToken token) {
    LoadAttempt attempt = co_await TryLoad(citadel, token);
    if (!attempt.Failure || attempt.Origin != citadel::GamedataOrigin::Pinned || token.is_cancellation_requested())
        co_return attempt;
    log.Warning("The pinned gamedata could not be loaded, dropping the pin and loading the shipped gamedata");
    log.WarningFormat(" - Type: {0}", plat::type_name_of(attempt.Failure));
    log.Warning(" - Message: " + plat::message_of(attempt.Failure));
    co_await citadel->ClearPinned(token);
    co_return co_await TryLoad(citadel, token);
}

}  // namespace

plat::async::Task<> MetaGamedataBootstrapper::Execute(const IBootstrapContext& context) {
    // Whether the update succeeded does not matter: the current gamedata is loaded either way.
    (void)co_await _signal;
    const plat::async::CancellationToken token = context.Token();
    std::shared_ptr<common::ICitadelService> citadel = _services.Citadel;
    const common::Log& log = context.Log();
    auto work = [log = common::Log(log), citadel, token] { return LoadFallingBackFromThePin(log, citadel, token); };
    LoadAttempt attempt = co_await plat::async::run(std::move(work), token);
    if (attempt.Failure) std::rethrow_exception(attempt.Failure);
    LoadedGamedata& loaded = *attempt.Loaded;

    log.Info("Loaded gamedata...");
    log.InfoFormat(" - Origin: {0}", plat::enum_name(loaded.Details.Origin));
    log.Info(" - Version: " + loaded.Details.Version);
    log.Info(" - Key: " + loaded.Details.Key);
    log.InfoFormat(" - Experiment: {0}", loaded.Details.Experiment.ToString());
    _services.GamedataService->Configure(std::move(loaded.Details), std::move(loaded.Collection));
}

}  // namespace zarn::tubeway2
