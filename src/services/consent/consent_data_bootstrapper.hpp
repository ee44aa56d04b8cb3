#pragma once

#include <utility>

#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"
#include "ui/model/ui_screen_reference.hpp"

namespace zarn::tubeway2 {

class ScreenConsentData;

// Start-up item "data": puts the data-deletion client into the services on every start; then,
// while no decision is stored, records NotAsked for a player younger than 16, or shows an older
// one the data-handling notice and writes the profile unchanged: the notice is acknowledged, the
// ads step decides. A failure while the notice shows is logged as three warnings.
class ConsentDataBootstrapper final : public IBootstrapExecutable {
public:
    // The services must outlive the item.
    ConsentDataBootstrapper(Services& services, UIScreenReference<ScreenConsentData> screen)
        : _services(services), _screen(std::move(screen)) {}

    plat::async::Task<> Execute(const IBootstrapContext& context) override;

private:
    Services& _services;
    UIScreenReference<ScreenConsentData> _screen;
};

}  // namespace zarn::tubeway2
