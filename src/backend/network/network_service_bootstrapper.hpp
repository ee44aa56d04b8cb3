#pragma once

#include <chrono>

#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"
#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

// Start-up item "network": starts the process's connectivity listener, puts a NetworkService
// over it into the services and waits for a first check. The deadline does not end that check
// early: the item always ends with its result. Any failure fails the item.
class NetworkServiceBootstrapper final : public IBootstrapExecutable {
public:
    static constexpr plat::Duration DefaultDeadline = std::chrono::seconds(3);

    // The services must outlive the item.
    explicit NetworkServiceBootstrapper(Services& services, plat::Duration deadline = DefaultDeadline)
        : _services(services), _deadline(deadline) {}

    plat::async::Task<> Execute(const IBootstrapContext& context) override;

private:
    Services& _services;
    plat::Duration _deadline;
};

}  // namespace zarn::tubeway2
