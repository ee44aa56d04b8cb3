#pragma once

#include <memory>

#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"

namespace zarn::tubeway2 {

// Reads the build details into the services; completes at once and never fails on the file.
class BuildBootstrapper final : public IBootstrapExecutable {
public:
    explicit BuildBootstrapper(std::shared_ptr<Services> services);

    plat::async::Task<> Execute(const IBootstrapContext& ctx) override;

private:
    std::shared_ptr<Services> _services;
};

}  // namespace zarn::tubeway2
