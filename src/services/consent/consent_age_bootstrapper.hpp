#pragma once

#include <utility>

#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"
#include "ui/model/ui_screen_reference.hpp"

namespace zarn::tubeway2 {

class ScreenConsentAge;

// Start-up item "age": asks the player's age when none is stored (0), also over a stored
// decision, whose status goes back to Default so that the next steps ask again; writes the
// profile. A failure while the screen shows is logged as three warnings and records nothing.
class ConsentAgeBootstrapper final : public IBootstrapExecutable {
public:
    // The services must outlive the item.
    ConsentAgeBootstrapper(Services& services, UIScreenReference<ScreenConsentAge> screen)
        : _services(services), _screen(std::move(screen)) {}

    plat::async::Task<> Execute(const IBootstrapContext& context) override;

private:
    Services& _services;
    UIScreenReference<ScreenConsentAge> _screen;
};

}  // namespace zarn::tubeway2
