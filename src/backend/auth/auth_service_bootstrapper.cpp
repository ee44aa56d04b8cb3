#include "backend/auth/auth_service_bootstrapper.hpp"

#include <string>
#include <utility>

#include "backend/auth/default_auth_service_builder.hpp"
#include "backend/model/auth/auth_service.hpp"
#include "backend/model/http/http_requester.hpp"
#include "backend/model/meta_endpoint.hpp"
#include "backend/model/network/network_service.hpp"
#include "backend/model/network/network_status.hpp"
#include "core/log/logs.hpp"
#include "platform/base/errors.hpp"
#include "services/model/analytics_generated_parameters.hpp"
#include "services/model/analytics_post_event_helper.hpp"

namespace zarn::tubeway2 {

plat::async::Task<> AuthServiceBootstrapper::Execute(const IBootstrapContext& context) {
    const std::string workspace(MetaEndpointExtensions::AsStorageKey(_services.Environment.MetaEndpoint));
    const std::string endpoint = _services.Environment.MetaEndpointURL;
    // The shared requester: its limit of four requests at once holds across every client.
    std::shared_ptr<http::HttpRequester> requester = _services.Requester;
    std::shared_ptr<auth::meta::DefaultAuthService> service;
    try {
        service = auth::meta::DefaultAuthServiceBuilder::Build(
            common::Logs::Bootstrap(), [&](auth::meta::DefaultAuthServiceBuilder& builder) {
                builder.WithPersistentStorageWorkspace(workspace);
                builder.WithHttpBackend(
                    endpoint, [&](auth::meta::HttpBackendBuilder& backend) { backend.Requester = requester; });
            });
    } catch (const plat::IOException& e) {
        // An account that could not be stored would be registered anew at every start.
        context.Log().Error("The account's storage could not be opened, starting without an account: " +
                            std::string(e.message()));
        co_return;
    }
    // Only where the device itself reports no connection is the call known to fail offline; a
    // failed ping alone may be the ping's server, so the account service is still asked.
    const bool online =
        !_services.Network || _services.Network->NetworkStatus() != network::connection::NetworkStatus::NoConnection;
    if (!online) context.Log().Warning("The device reports no connection, skipping the account refresh");
    co_await Install(_services, std::move(service), online, context.Token());
}

plat::async::Task<> AuthServiceBootstrapper::Install(Services& services,
                                                     std::shared_ptr<auth::meta::IAuthService> service, bool online,
                                                     plat::async::CancellationToken token) {
    auto wrapper = std::make_shared<AuthService>(common::Logs::HTTP(), std::move(service));
    services.Auth = wrapper;
    if (!online) {
        co_await wrapper->LoadOffline(token);
        co_return;
    }
    co_await wrapper->LoadOrInitialize(token);
    if (wrapper->IsNewUser()) {
        AppStepParameters parameters;
        parameters.Type("first_launch");
        AnalyticsPostEventHelper::PostAppStepEvent(parameters);
    }
}

}  // namespace zarn::tubeway2
