/*
 * Runs the network start-up step: it initializes the shared listener, publishes a NetworkService
 * over it, awaits a first check and logs what was found.
 */
#include "backend/network/network_service_bootstrapper.hpp"

#include <memory>

#include "backend/model/http/http_requester.hpp"
#include "backend/model/network/network_service.hpp"
#include "backend/network/network_connection_listener.hpp"
#include "backend/network/network_listener_wrapper.hpp"
#include "core/log/logs.hpp"

namespace zarn::tubeway2 {

plat::async::Task<> NetworkServiceBootstrapper::Execute(const IBootstrapContext& context) {
    using network::connection::NetworkConnectionListener;
    NetworkConnectionListener& listener = NetworkConnectionListener::Instance();
    // Throws when the shared listener is already initialized, so running this step twice against
    // one instance fails it.
    listener.Initialize(_services.Requester, common::Logs::Network());
    auto network =
        std::make_shared<NetworkService>(std::make_shared<network::connection::NetworkListenerWrapper>(listener));
    // Published before the check is awaited, so other steps can find the service meanwhile. The
    // check's result is discarded: being offline is logged, not treated as a failure.
    _services.Network = network;

    const common::Log& log = context.Log();
    log.Info("Checking network connection:");
    (void)co_await network->CheckConnection(_deadline, context.Token());
    log.Info("Network status:");
    log.InfoFormat(" - IsOnline: {0}", network->IsOnline());
    log.InfoFormat(" - NetworkStatus: {0}", network->NetworkStatus());
    log.InfoFormat(" - HasServerTime: {0}", network->HasServerTime());
    log.InfoFormat(" - ServerTime: {0}", network->ServerTime());
}

}  // namespace zarn::tubeway2
