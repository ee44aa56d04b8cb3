/*
 * Waits for the update signal, loads the client manifest on a worker, then combines it with the
 * meta settings into the MetaEnvironment stored in the shared services. The settings choose the
 * endpoint; that endpoint's service key then looks up the address in the manifest, with the
 * settings' address as the fallback. The result is stored only at the very end, so a failure on
 * the way leaves the previous environment in place.
 */
#include "backend/citadel/meta_environment_bootstrapper.hpp"

#include <memory>
#include <string>
#include <utility>

#include "backend/model/citadel/client_manifest.hpp"
#include "backend/model/citadel_extensions.hpp"
#include "backend/model/meta_endpoint.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/excerpt.hpp"

namespace zarn::tubeway2 {

namespace {

// The endpoint's name, or its number when it has none.
std::string EndpointName(MetaEndpoint endpoint) {
    // If no enumerator has the value 42, for example, enum_name gives an empty view and the result
    // is "42", so the log line still identifies the endpoint.
    const std::string_view name = plat::enum_name(endpoint);
    return name.empty() ? std::to_string(static_cast<std::int32_t>(endpoint)) : std::string(name);
}

}  // namespace

plat::async::Task<> MetaEnvironmentBootstrapper::Execute(const IBootstrapContext& context) {
    // The manifest is loaded whether the update succeeded or not.
    (void)co_await _signal;
    const plat::async::CancellationToken token = context.Token();
    std::shared_ptr<common::ICitadelService> citadel = _services.Citadel;
    // The lambda captures its own shared pointer and token, which keeps the citadel service alive
    // while the load runs on the worker.
    auto load = [citadel, token] { return citadel->LoadManifest(token); };
    const citadel::ClientManifest manifest = co_await plat::async::run(std::move(load), token);

    const common::Log& log = context.Log();
    log.Info("Loaded manifest...");
    log.Info(" - Game: " + manifest.Game);
    log.Info(" - Version: " + manifest.Version);
    log.Info(" - Platform: " + manifest.Platform);
    log.InfoFormat(" - Lifecycle: {0}", plat::enum_name(manifest.Lifecycle));

    const MetaSettings settings = _settings();
    const MetaEndpoint endpoint = settings.Endpoint;
    using common::CitadelExtensions;
    // Tokens go to this address, so it is taken only as an absolute https address too.
    const std::string& fallback = settings.EndpointFallbackURL;
    // Checked before the manifest is consulted, so a bad fallback address fails the item even when
    // the manifest names an address of its own.
    if (!CitadelExtensions::IsAbsoluteHttps(fallback))
        throw plat::FormatException("The meta settings' EndpointFallbackURL is not an absolute https URI: \"" +
                                    plat::excerpt(fallback) + "\"");
    log.Info("Loaded meta settings:");
    log.InfoFormat(" - Endpoint: {0}", EndpointName(endpoint));
    log.InfoFormat(" - EndpointURL: {0}", fallback);

    const MetaEnvironment defaults = MetaEnvironment::Default();
    MetaEnvironment environment{
        endpoint,
        CitadelExtensions::GetServiceURI(&manifest, std::string(MetaEndpointExtensions::AsServiceKey(endpoint)),
                                         fallback),
        CitadelExtensions::GetMetadataURI(&manifest, "terms_url", defaults.TermsOfServiceURL),
        CitadelExtensions::GetMetadataURI(&manifest, "privacy_url", defaults.PrivacyPolicyURL),
        CitadelExtensions::GetMetadataURI(&manifest, "support_url", defaults.SupportURL),
    };
    log.Info("Picked meta environment from manifest:");
    log.InfoFormat(" - Endpoint: {0}", EndpointName(environment.MetaEndpoint));
    log.InfoFormat(" - EndpointURL: {0}", environment.MetaEndpointURL);
    // Moving comes last because the log lines above still read the environment.
    _services.Environment = std::move(environment);
}

}  // namespace zarn::tubeway2
