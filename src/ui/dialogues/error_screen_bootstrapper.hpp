#pragma once

#include <memory>

#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "ui/model/ui_screen_reference.hpp"

namespace zarn::tubeway2 {

class Services;
class ScreenDialogue;

// The start-up item "errorpopup": loads the shared error dialogue onto the error-popup layer,
// inactive, and keeps it in the services for the rest of the process. A failed load fails the
// item and leaves the services without one. The load holds the services until it has written
// them, however long it takes.
class ErrorScreenBootstrapper final : public IBootstrapExecutable {
public:
    ErrorScreenBootstrapper(std::shared_ptr<Services> services, UIScreenReference<ScreenDialogue> reference);

    plat::async::Task<> Execute(const IBootstrapContext& ctx) override;

private:
    std::shared_ptr<Services> _services;
    UIScreenReference<ScreenDialogue> _reference;
};

}  // namespace zarn::tubeway2
