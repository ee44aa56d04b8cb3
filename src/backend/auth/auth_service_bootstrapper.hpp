#pragma once

#include <memory>

#include "backend/model/auth/i_auth_service.hpp"
#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"

namespace zarn::tubeway2 {

// Start-up item "auth", after "environment": the account service of the picked backend
// environment (its identity in auth/<dev|stage|prod>/, its calls to the environment's endpoint
// through the container's one requester), installed in Services.Auth, then the account loaded,
// confirmed or registered. A new account posts the app step "first_launch". While the device
// reports no connection nothing is sent: the stored identity is loaded as the offline failure of
// a refresh would load it. An identity storage that cannot be opened (a read-only data folder)
// leaves the game without an account for this start, with an error, rather than not starting.
class AuthServiceBootstrapper final : public IBootstrapExecutable {
public:
    // The services must outlive the item.
    explicit AuthServiceBootstrapper(Services& services) : _services(services) {}

    plat::async::Task<> Execute(const IBootstrapContext& context) override;

    // The item's steps after the build: a new wrapper around the service in Services.Auth, its
    // LoadOrInitialize (LoadOffline when not online), and "first_launch" when that registered.
    static plat::async::Task<> Install(Services& services, std::shared_ptr<auth::meta::IAuthService> service,
                                       bool online, plat::async::CancellationToken token);

private:
    Services& _services;
};

}  // namespace zarn::tubeway2
