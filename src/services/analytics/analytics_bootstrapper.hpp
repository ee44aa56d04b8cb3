#pragma once

#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"

namespace zarn::tubeway2 {

// Start-up item "analytics": connects the analytics manager to the collector (unless the player
// has a data-deletion job queued or done), sets the common properties, which releases the
// events held back since the application started, and the language and region of the session.
// Only a failed region lookup is caught (three warnings, an empty region); anything else fails
// the item.
class AnalyticsBootstrapper final : public IBootstrapExecutable {
public:
    // The services must outlive the item.
    explicit AnalyticsBootstrapper(Services& services) : _services(services) {}

    plat::async::Task<> Execute(const IBootstrapContext& context) override;

private:
    Services& _services;
};

}  // namespace zarn::tubeway2
