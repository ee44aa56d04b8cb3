#include "services/ads/at_tracking_authorization_plugin.hpp"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/async/functions.hpp"
#include "platform/engine/engine.hpp"
#include "platform/native/tracking_authorization.hpp"

namespace zarn::ads {

namespace {

using Status = ATTrackingManagerAuthorizationStatus;

// Answers come from pool or native threads while requests start on the main thread.
struct PluginState {
    std::mutex mu;
    std::vector<plat::async::TaskCompletionSource<Status>> pending;
    std::vector<std::function<void()>> onUserInputShow;
    std::vector<std::function<void(Status)>> onUserInputReceived;
};

PluginState& State() {
    static PluginState state;
    return state;
}

// Handlers run outside the lock, from a copy, so that one may add another.
template <class Handler, class... Args>
void Raise(std::vector<Handler> PluginState::*handlers, Args... args) {
    std::vector<Handler> copy;
    {
        std::lock_guard lock(State().mu);
        copy = State().*handlers;
    }
    for (const Handler& handler : copy) handler(args...);
}

bool DeviceHasPrompt() {
    plat::Engine* engine = plat::Engine::try_current();
    return engine && plat::native::TrackingAuthorization::of(*engine).has_prompt();
}

}  // namespace

plat::async::Task<Status> ATTrackingAuthorizationPlugin::RequestAuthorization(bool /*force*/,
                                                                              plat::async::CancellationToken token) {
    token.throw_if_cancellation_requested();
    plat::async::TaskCompletionSource<Status> source;
    plat::async::Task<Status> answer = source.task();
    {
        std::lock_guard lock(State().mu);
        State().pending.push_back(std::move(source));
    }
    if (DeviceHasPrompt()) {
        plat::native::TrackingAuthorization::of(*plat::Engine::try_current()).request();
        return answer;
    }
    // The started task may answer before this returns; the answer is held in a local for that.
    // A token canceled before the task runs ends this request canceled instead of leaving its
    // caller waiting for an answer that never comes.
    plat::async::forget(plat::async::run([answer, token] {
        if (!token.is_cancellation_requested()) {
            OnRequestComplete(static_cast<std::int32_t>(Status::ATTrackingManagerAuthorizationNotSupported), false);
            return;
        }
        std::optional<plat::async::TaskCompletionSource<Status>> canceled;
        {
            std::lock_guard lock(State().mu);
            auto& pending = State().pending;
            const auto it = std::find_if(pending.begin(), pending.end(),
                                         [&](const auto& source) { return source.task() == answer; });
            if (it == pending.end()) return;
            canceled.emplace(std::move(*it));
            pending.erase(it);
        }
        canceled->try_set_canceled();
    }));
    return answer;
}

void ATTrackingAuthorizationPlugin::OnUserInput() { Raise(&PluginState::onUserInputShow); }

void ATTrackingAuthorizationPlugin::OnRequestComplete(std::int32_t status, bool fromUserInput) {
    std::vector<plat::async::TaskCompletionSource<Status>> answered;
    {
        std::lock_guard lock(State().mu);
        answered.swap(State().pending);
    }
    if (answered.empty()) return;
    const auto answer = static_cast<Status>(status);
    for (plat::async::TaskCompletionSource<Status>& source : answered) source.try_set_result(answer);
    if (fromUserInput) Raise(&PluginState::onUserInputReceived, answer);
}

void ATTrackingAuthorizationPlugin::AddOnUserInputShow(std::function<void()> handler) {
    std::lock_guard lock(State().mu);
    State().onUserInputShow.push_back(std::move(handler));
}

void ATTrackingAuthorizationPlugin::AddOnUserInputReceived(std::function<void(Status)> handler) {
    std::lock_guard lock(State().mu);
    State().onUserInputReceived.push_back(std::move(handler));
}

}  // namespace zarn::ads
