#pragma once

#include <cstdint>
#include <vector>

#include "bootstrap/framework/i_bootstrap_executable.hpp"
#include "bootstrap/model/services.hpp"
#include "core/log/log.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

// Start-up item "user-attribution": fetches the push token the attribution service detects
// uninstalls by (only when online, within the deadline; a token that fails or comes too late is
// logged and left empty), then installs the attribution service into the services and starts it
// for the account's user. A failure to start attribution fails the item.
class UserAttributionBootstrapper final : public IBootstrapExecutable {
public:
    static constexpr plat::Duration DefaultTokenDeadline = std::chrono::seconds(5);

    // The services must outlive the item.
    UserAttributionBootstrapper(common::Log log, Services& services, plat::Duration tokenDeadline);

    plat::async::Task<> Execute(const IBootstrapContext& context) override;

    // The messaging SDK's registration token as UTF-8 bytes; OperationCanceledException when the
    // deadline passes or the token is canceled first. Empty, after one yield, on a platform
    // without the messaging token.
    static plat::async::Task<std::vector<std::uint8_t>> GetUninstallToken(plat::Duration deadline,
                                                                          plat::async::CancellationToken token);

private:
    common::Log _log;
    Services& _services;
    plat::Duration _tokenDeadline;
};

}  // namespace zarn::tubeway2
