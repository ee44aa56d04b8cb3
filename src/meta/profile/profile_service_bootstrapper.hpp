#pragma once

#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"

namespace zarn::tubeway2 {

// Start-up item "profile": the persistent data folder taken for this process (FileStorage::Open;
// the item fails when another process has it), the persistent profile service, the stored
// profile loaded (or a new one), a deletion still queued marked done when "auth" left no account
// (Services.Auth), any unfinished run counted, and the profile written.
class ProfileServiceBootstrapper final : public IBootstrapExecutable {
public:
    explicit ProfileServiceBootstrapper(Services& services) : _services(services) {}
    plat::async::Task<> Execute(const IBootstrapContext& context) override;

private:
    Services& _services;
};

}  // namespace zarn::tubeway2
