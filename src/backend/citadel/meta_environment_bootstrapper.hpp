#pragma once

#include <functional>

#include "backend/citadel/meta_settings.hpp"
#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"
#include "platform/async/task.hpp"

namespace zarn::tubeway2 {

// Start-up item "environment": once the client manifest is ready (whether its update worked or
// not), loads the stored or shipped client manifest on a worker and picks the meta environment:
// the endpoint from the meta settings, its address and the three links from the manifest where
// it names them, else the settings' address and the default links. Fails when no client
// manifest loads or the settings' address is not an absolute https URI.
class MetaEnvironmentBootstrapper final : public IBootstrapExecutable {
public:
    using SettingsSource = std::function<MetaSettings()>;

    // The services must outlive the item.
    MetaEnvironmentBootstrapper(
        Services& services, plat::async::Task<bool> signal,
        SettingsSource settings = [] { return MetaSettings::Fetch(); })
        : _services(services), _signal(std::move(signal)), _settings(std::move(settings)) {}

    plat::async::Task<> Execute(const IBootstrapContext& context) override;

private:
    Services& _services;
    plat::async::Task<bool> _signal;
    SettingsSource _settings;
};

}  // namespace zarn::tubeway2
