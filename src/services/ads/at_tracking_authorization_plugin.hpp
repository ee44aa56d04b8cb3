#pragma once

#include <cstdint>
#include <functional>

#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "services/ads/at_tracking_manager_authorization_status.hpp"

namespace zarn::ads {

// The bridge to the device's app-tracking prompt. On Android there is no prompt: a request
// answers ATTrackingManagerAuthorizationNotSupported from a pool thread and makes no native call.
// Native code reports through OnUserInput (the prompt is shown) and OnRequestComplete (the answer).
//
// Every request in flight completes with the next answer: a request made while another waits
// does not leave the earlier one hanging. Requests start on the main thread; native code may
// report from any thread.
class ATTrackingAuthorizationPlugin {
public:
    using ATTrackingAuthorizationUserInputDelegate = std::function<void()>;
    using ATTrackingAuthorizationRequestDelegate = std::function<void(std::int32_t status, bool fromUserInput)>;

    ATTrackingAuthorizationPlugin() = delete;

    // force has no effect on Android. An already canceled token throws OperationCanceledException
    // and leaves every request as it was.
    static plat::async::Task<ATTrackingManagerAuthorizationStatus> RequestAuthorization(
        bool force, plat::async::CancellationToken token);

    // Entry points for native code. Without a request in flight an answer does nothing.
    static void OnUserInput();
    static void OnRequestComplete(std::int32_t status, bool fromUserInput);

    // Raised on the thread native code reports on; handlers are never removed.
    static void AddOnUserInputShow(std::function<void()> handler);
    static void AddOnUserInputReceived(std::function<void(ATTrackingManagerAuthorizationStatus)> handler);
};

}  // namespace zarn::ads
