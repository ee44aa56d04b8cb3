#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "backend/citadel/gamedata_ready_signals.hpp"
#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/time.hpp"

namespace zarn::citadel {
class DefaultCitadelService;
}

namespace zarn::tubeway2 {

// Start-up item "citadel": builds the gamedata-service client from its settings, installs it as
// the services' Citadel and, when online, starts the update on a worker within the deadline.
// It finishes at once; the items that wait on the two signals go on when the update ends them.
// On every path that does not start the update, its own failure included, both signals end
// false, so those items never wait for ever.
class CitadelUpdateBootstrapper final : public IBootstrapExecutable {
public:
    static constexpr plat::Duration DefaultDeadline = std::chrono::seconds(10);
    using ServiceFactory = std::function<std::shared_ptr<citadel::DefaultCitadelService>(Services&)>;

    // The client from the settings files and the services' requester.
    static std::shared_ptr<citadel::DefaultCitadelService> FromLoadSettings(Services& services);

    // The services must outlive the item; the update itself holds what it uses.
    CitadelUpdateBootstrapper(Services& services, plat::Duration deadline,
                              std::shared_ptr<GamedataReadySignals> signals, ServiceFactory build = FromLoadSettings)
        : _services(services), _deadline(deadline), _signals(std::move(signals)), _build(std::move(build)) {}

    plat::async::Task<> Execute(const IBootstrapContext& context) override;

    // Canceled with token, or by itself once deadline has passed.
    static plat::async::CancellationSource Timeout(plat::async::CancellationToken token, plat::Duration deadline);

private:
    Services& _services;
    plat::Duration _deadline;
    std::shared_ptr<GamedataReadySignals> _signals;
    ServiceFactory _build;
};

}  // namespace zarn::tubeway2
