/*
 * Forwards connectivity questions to the listener it was given, or to a NullNetworkListener when
 * default-constructed. Both constructors leave _listener non-null, which the inline getters and
 * CheckConnection rely on, as they dereference it without a test.
 */
#include "backend/model/network/network_service.hpp"

#include <utility>

#include "backend/model/network/null_network_listener.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

NetworkService::NetworkService() : _listener(std::make_shared<NullNetworkListener>()) {}

NetworkService::NetworkService(std::shared_ptr<INetworkListener> listener) : _listener(std::move(listener)) {
    // Tests the member, since the parameter has already been moved from.
    if (!_listener) throw plat::ArgumentNullException("listener");
}

plat::async::Task<bool> NetworkService::CheckConnection(plat::async::CancellationToken token) {
    return _listener->ScheduleInternetConnectionCheck(std::move(token));
}

plat::async::Task<bool> NetworkService::CheckConnection(plat::Duration timeout, plat::async::CancellationToken token) {
    plat::async::CancellationSource limited = plat::async::CancellationSource::linked({token});
    limited.cancel_after(timeout);
    plat::async::Task<bool> check = CheckConnection(limited.token());
    limited.dispose();
    return check;
}

}  // namespace zarn::tubeway2
