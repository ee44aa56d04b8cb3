#pragma once

#include <memory>

#include "backend/model/http/i_http_requester.hpp"
#include "backend/model/network/network_status.hpp"
#include "core/engine/singleton.hpp"
#include "core/log/log.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/time.hpp"
#include "platform/engine/event.hpp"
#include "platform/engine/object.hpp"

namespace zarn::network::connection {

class AppStateCallback;

// Whether the backend can be reached, from the device's network status (pushed by the native
// helper) and a ping of the backend through the requester, repeated by a poll loop on the pool:
// every 3 s while offline, at growing intervals up to 30 s while online. Successful pings set
// the server time from their Date header.
//
// The game reaches the process's shared instance through Instance(); tests make their own. The
// shared one is shut down and released with its engine, so the next engine starts a new one.
// Initialize and the notifications' handlers run on the main thread; the properties may be read
// from any thread.
class NetworkConnectionListener final : public common::Singleton<NetworkConnectionListener> {
public:
    // Over the current async runtime's clock (the real clock when there is none).
    NetworkConnectionListener();
    // Shuts down.
    ~NetworkConnectionListener() override;
    NetworkConnectionListener(const NetworkConnectionListener&) = delete;
    NetworkConnectionListener& operator=(const NetworkConnectionListener&) = delete;

    // Needs a running engine. InvalidOperationException "Already initialized" the second time; a
    // missing native helper passes its failure on and leaves the listener uninitialized.
    void Initialize(std::shared_ptr<http::IHttpRequester> requester, common::Log logger);
    // Completes with the availability that the first check to finish from now on finds (one
    // already under way included). Canceled when the token is, or when the listener shuts down.
    plat::async::Task<bool> ScheduleInternetConnectionCheck(plat::async::CancellationToken token = {});

    bool IsInternetAvailable() const;
    NetworkStatus CurrentNetworkStatus() const;
    bool HasFetchedServerTime() const;
    plat::DateTime ServerTime() const;
    bool IsInitialized() const;

    // Raised on the main thread when the value changes; a handler's failure is ignored.
    plat::EngineEvent<NetworkStatus>& NetworkStatusChanged();
    plat::EngineEvent<bool>& InternetAvailabilityChanged();

    // What quitting does: freezes the server time, stops the helper, ends the poll loop, the
    // pending notifications and the requested checks still waiting. Idempotent.
    void Shutdown();

    struct State;

private:
    friend class common::Singleton<NetworkConnectionListener>;
    void Initialize() override {}
    void InitializeForEditor() override {}
    void Unsubscribe();

    std::shared_ptr<State> _state;
    plat::Handle<AppStateCallback> _appState;
    plat::ListenerId _onPaused = 0, _onQuit = 0, _onDestroyed = 0;
};

}  // namespace zarn::network::connection
