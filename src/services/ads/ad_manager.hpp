#pragma once

#include <mutex>
#include <optional>
#include <string_view>

#include "core/engine/singleton.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/time.hpp"
#include "services/ads/at_tracking_manager_authorization_status.hpp"

namespace zarn::ads {

// The ads framework's single entry point, created on first access.
//
// The tracking-authorization request is class-wide: it works without an initialised manager
// and is the one part of the framework the game uses (the ads consent screen's Continue).
class AdManager : public common::Singleton<AdManager> {
public:
    // Asks the device whether the app may track the player for advertising; on Android the
    // answer is ATTrackingManagerAuthorizationNotSupported. Call on the main thread; the caller
    // resumes there. force is not passed on. An already canceled token ends the task canceled.
    static plat::async::Task<ATTrackingManagerAuthorizationStatus> RequestATTrackingAuthorization(
        plat::async::CancellationToken token, bool force);

private:
    friend class common::Singleton<AdManager>;
    AdManager() = default;
    // First access needs nothing more.
    void Initialize() override {}
    void InitializeForEditor() override {}

    // The prompt's analytics handlers, added once for the process.
    static void SetupATT();
    static void OnATTUserInputShow();
    static void OnATTUserInputReceived(ATTrackingManagerAuthorizationStatus status);

    static constexpr std::string_view _ATTEventType = "att";
    // Guards the two below: the prompt's reports arrive on native threads.
    static inline std::mutex _locker;
    static inline std::optional<plat::Stopwatch> _ATTUserInputTimer;
    static inline bool _ATTHandlersAdded = false;
};

}  // namespace zarn::ads
