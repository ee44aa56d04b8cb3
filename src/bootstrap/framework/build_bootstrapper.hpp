#pragma once

#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"

namespace zarn::tubeway2 {

// Reads the build details into the services; completes at once and never fails on the file.
class BuildBootstrapper final : public IBootstrapExecutable {
public:
    // The services must outlive the item.
    explicit BuildBootstrapper(Services& services) : _services(services) {}

    plat::async::Task<> Execute(const IBootstrapContext& ctx) override;

private:
    Services& _services;
};

}  // namespace zarn::tubeway2
