#include "backend/citadel/citadel_update_bootstrapper.hpp"

#include <exception>
#include <utility>

#include "backend/citadel/citadel_update_helper.hpp"
#include "backend/citadel/default_citadel_builder.hpp"
#include "backend/citadel/default_citadel_service.hpp"
#include "backend/citadel/default_citadel_service_wrapper.hpp"
#include "backend/model/http/http_requester.hpp"
#include "backend/model/network/network_service.hpp"
#include "core/log/logs.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

namespace {

// The background update. It holds everything it touches, so an item or a tree that is gone
// by the time it ends is no concern; the deadline's timer goes when it ends, however it ends.
plat::async::Task<> RunUpdate(common::Log log, std::shared_ptr<common::ICitadelService> citadel,
                              std::shared_ptr<GamedataReadySignals> signals,
                              std::shared_ptr<plat::async::CancellationSource> deadline) {
    auto update = [log, citadel, deadline](GamedataReadySignals& s) {
        return common::CitadelUpdateHelper::UpdateClientManifestAndGamedata(log, citadel, s.ManifestReady,
                                                                            s.GamedataReady, deadline->token());
    };
    try {
        co_await RunSignalProducer(signals, std::move(update));
    } catch (...) {
        // The helper reports its own failures; whatever still escapes it ends here, logged.
        log.Exception(std::current_exception());
    }
    deadline->dispose();
}

}  // namespace

std::shared_ptr<citadel::DefaultCitadelService> CitadelUpdateBootstrapper::FromLoadSettings(Services& services) {
    return citadel::DefaultCitadelBuilder::FromLoadSettings(common::Logs::Citadel(), services.Requester);
}

plat::async::CancellationSource CitadelUpdateBootstrapper::Timeout(plat::async::CancellationToken token,
                                                                   plat::Duration deadline) {
    plat::async::CancellationSource source = plat::async::CancellationSource::linked({token});
    source.cancel_after(deadline);
    return source;
}

plat::async::Task<> CitadelUpdateBootstrapper::Execute(const IBootstrapContext& context) {
    try {
        std::shared_ptr<citadel::DefaultCitadelService> service = _build(_services);
        if (!service) throw plat::InvalidOperationException("The gamedata-service client could not be built");
        std::shared_ptr<common::ICitadelService> citadel =
            std::make_shared<common::DefaultCitadelServiceWrapper>(std::move(service));
        _services.Citadel = citadel;
        const common::Log& log = context.Log();
        if (!_services.Network || !_services.Network->IsOnline()) {
            _signals->CompleteRemaining(false);
            log.Warning("No internet connection available, skipping citadel update");
            return plat::async::completed();
        }
        auto deadline = std::make_shared<plat::async::CancellationSource>(Timeout(context.Token(), _deadline));
        auto update = [log = common::Log(log), citadel, signals = _signals, deadline] {
            return RunUpdate(log, citadel, signals, deadline);
        };
        // Nothing waits for the update but the two signals.
        plat::async::forget(plat::async::run(std::move(update)));
        return plat::async::completed();
    } catch (...) {
        _signals->CompleteRemaining(false);
        return plat::async::from_exception<void>(std::current_exception());
    }
}

}  // namespace zarn::tubeway2
