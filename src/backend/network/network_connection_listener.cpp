/*
 * Works out whether the backend can be reached and reports changes to the game. Everything meets
 * in one shared State: the native helper's callback and ScheduleInternetConnectionCheck move the
 * due time to now, and PollNetworkReachability notices it on a later tick and runs
 * PerformInternetCheck. That check pings, stores the result, picks the next due time and answers
 * the waiting callers through FinishCheck. Change notifications travel through Post to the main
 * thread. Initialize starts the loop, and Shutdown closes the State for good, so requests made
 * after it fail as canceled.
 */
#include "backend/network/network_connection_listener.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <exception>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "backend/network/app_state_callback.hpp"
#include "backend/network/nc_listener_plugin.hpp"
#include "backend/network/nc_listener_settings.hpp"
#include "backend/network/server_time_helper.hpp"
#include "core/settings/settings.hpp"
#include "platform/async/context.hpp"
#include "platform/async/functions.hpp"
#include "platform/async/runtime.hpp"
#include "platform/base/errors.hpp"
#include "platform/net/http_date.hpp"
#include "platform/net/http_request.hpp"
#include "platform/net/http_response.hpp"

namespace zarn::network::connection {

namespace {

// A requested check waiting for the next finished one.
struct Waiter {
    // Whoever takes the waiter out of State::Waiters under Gate completes this, so a finished
    // check, a cancellation and a shutdown do not compete for the same request.
    plat::async::TaskCompletionSource<bool> Done;
    plat::async::Registration OnCancel;
};

// State keeps this reference, so a runtime whose clock is picked here has to outlive the State.
const plat::Clock& CurrentClock() {
    static const plat::RealClock real;
    plat::async::Runtime* runtime = plat::async::Runtime::try_current();
    return runtime ? runtime->clock() : real;
}

// Fails as adding seconds to a date-time does when the sum leaves the clock's range, so that a
// setting too large for the clock fails the check instead of wrapping around.
plat::UtcTime AddSeconds(plat::UtcTime time, double seconds) {
    // The second taken off is a margin for the rounding of the floating-point arithmetic.
    const double room = std::chrono::duration<double>(plat::UtcTime::max() - time).count() - 1.0;
    // Written as a negated <= so that NaN, which fails every such comparison, is refused too.
    if (!(seconds <= room) || seconds < 0.0)
        throw plat::ArgumentOutOfRangeException(
            "value", "The added or subtracted value results in an un-representable DateTime.");
    return time + std::chrono::duration_cast<plat::UtcTime::duration>(std::chrono::duration<double>(seconds));
}

// A missing, unreadable or out-of-range Date gives nullopt, which UpdateServerTime ignores: a bad
// header costs the time update, not the ping's success.
std::optional<plat::DateTime> DateOf(const plat::net::HttpResponse& response) {
    const std::optional<std::string> header = response.headers.get("Date");
    if (!header) return std::nullopt;
    const auto parsed = plat::net::parse_http_date(*header);
    if (!parsed) return std::nullopt;
    try {
        return plat::DateTime::from_utc_time(*parsed);
    } catch (const plat::ArgumentOutOfRangeException&) {
        return std::nullopt;
    }
}

}  // namespace

// Shared, because the poll loop and posted notifications hold it and may outlast the listener
// object. No function here takes Lock while holding Gate or the other way round, so the two need
// no order.
struct NetworkConnectionListener::State {
    explicit State(const plat::Clock& clock) : Clock(clock), ServerTime(clock) {}

    const plat::Clock& Clock;
    common::Log Logger = common::Log::Null();
    NCListenerSettings Settings;
    std::shared_ptr<http::IHttpRequester> Requester;
    plat::async::Context* MainThread = nullptr;
    plat::async::CancellationSource Cancellation;
    std::unique_ptr<NCListenerPlugin> Plugin;  // main thread only
    std::atomic<bool> Initialized{false};
    std::atomic<bool> ShutDown{false};

    std::mutex Lock;  // the next check's time and the pause flag
    bool AppInPause = false;
    plat::UtcTime NextInternetCheckTime{};

    // Multiplier of the minimum interval. It grows by one per online check, so the interval grows
    // linearly; atomic because a request may reset it from another thread.
    std::atomic<int> ExpBackOff{1};
    int MaxExpBackOff = 1;
    std::atomic<NetworkStatus> Status{NetworkStatus::Invalid};
    std::atomic<bool> InternetAvailable{false};
    ServerTimeHelper ServerTime;

    std::mutex Gate;  // the waiting checks, and posting to the main thread
    // Set under Gate by Shutdown and not cleared again; from then on Post drops notifications and
    // new requests are refused.
    bool Closed = false;
    std::list<std::shared_ptr<Waiter>> Waiters;

    plat::EngineEvent<NetworkStatus> NetworkStatusChanged;
    plat::EngineEvent<bool> InternetAvailabilityChanged;

    void SetNextCheck(plat::UtcTime time) {
        std::lock_guard lock(Lock);
        NextInternetCheckTime = time;
    }

    // A pause holds back only the next check, not one under way. The due time is kept, so an
    // overdue check starts on the first tick after resuming.
    bool ShouldCheckInternet() {
        const plat::UtcTime now = Clock.utc_now();
        std::lock_guard lock(Lock);
        return !AppInPause && now >= NextInternetCheckTime;
    }

    // Runs the notification on the main thread under the listener's token; whatever it throws
    // stays there.
    void Post(std::function<void()> notify) {
        // Testing Closed and starting the job under one hold of Gate means that no notification is
        // started after TakeWaiters(true) has returned.
        std::lock_guard lock(Gate);
        if (Closed || !MainThread) return;
        auto job = [notify = std::move(notify)] {
            try {
                notify();
            } catch (...) {
            }
        };
        plat::async::forget(plat::async::start_on(*MainThread, std::move(job), Cancellation.token()));
    }

    // Hands over the whole list so that callers complete the waiters without holding Gate; a
    // continuation that asks for another check needs Gate again and could otherwise deadlock.
    std::list<std::shared_ptr<Waiter>> TakeWaiters(bool close) {
        std::lock_guard lock(Gate);
        if (close) Closed = true;
        return std::exchange(Waiters, {});
    }
};

namespace {

using StatePtr = std::shared_ptr<NetworkConnectionListener::State>;

void OnReceiveNetworkStatus(const StatePtr& s, NetworkStatus status) {
    // exchange returns the previous value, so a repeated report of the same status neither moves
    // the due time nor notifies.
    if (s->Status.exchange(status) == status) return;
    // A change is checked at the next tick of the loop.
    s->SetNextCheck(s->Clock.utc_now());
    s->Post([s, status] { s->NetworkStatusChanged.invoke(status); });
}

void SetInternetAvailable(const StatePtr& s, bool available) {
    if (s->InternetAvailable.exchange(available) == available) return;
    s->Post([s, available] { s->InternetAvailabilityChanged.invoke(available); });
}

void FinishCheck(const StatePtr& s) {
    // Relies on SetInternetAvailable having run just before, so that the waiters get this check's
    // result and not the previous one.
    const bool available = s->InternetAvailable.load();
    for (const auto& waiter : s->TakeWaiters(false)) {
        waiter->OnCancel.dispose();
        waiter->Done.try_set_result(available);
    }
}

// One ping: a success status within the ping time-out. Failures of every kind read as false and
// are not logged.
plat::async::Task<bool> PerformNativeInternetCheck(StatePtr s) {
    co_await plat::async::yield();
    if (s->Status.load() == NetworkStatus::NoConnection) co_return false;
    try {
        // Linked, so that either a shutdown or the time-out cancels the request; an exception from
        // either ends in the catch below as false.
        plat::async::CancellationSource limited = plat::async::CancellationSource::linked({s->Cancellation.token()});
        limited.cancel_after(plat::from_seconds(s->Settings.PingTimeoutInSeconds));
        const plat::net::HttpResponse response =
            co_await s->Requester->Request(plat::net::HttpRequest("GET", s->Settings.PingHost), limited.token());
        limited.dispose();
        if (!response.is_success()) co_return false;
        s->ServerTime.UpdateServerTime(DateOf(response));
        co_return true;
    } catch (...) {
        co_return false;
    }
}

// One check, and when the next is due. A first failed ping after an online result gets a second
// chance shortly after.
plat::async::Task<plat::UtcTime> PerformInternetCheck(StatePtr s) {
    const NCListenerSettings& settings = s->Settings;
    NetworkStatus status = NetworkStatus::NoConnection;
    if (co_await PerformNativeInternetCheck(s)) {
        // A good ping alone is not enough: if the helper has reported NoConnection meanwhile, the
        // result is still offline. Invalid, the value before any report, counts as online here.
        status = s->Status.load();
    } else if (s->InternetAvailable.load()) {
        if (settings.Offline_SecondInternetCheckDelaySeconds > 0.0f)
            co_await plat::async::delay(plat::from_seconds(settings.Offline_SecondInternetCheckDelaySeconds),
                                        s->Cancellation.token());
        if (co_await PerformNativeInternetCheck(s)) status = s->Status.load();
    }
    const plat::UtcTime now = s->Clock.utc_now();
    plat::UtcTime next;
    if (status != NetworkStatus::NoConnection) {
        // With the defaults of 3 s and 30 s, multipliers 1, 2 and 3 give 3, 6 and 9 s; at 10 the
        // product reaches the 30 s cap and the multiplier stops growing.
        const int backOff = s->ExpBackOff.load();
        next =
            AddSeconds(now, std::min(static_cast<double>(settings.MinCheckIntervalInSeconds_WithConnection) * backOff,
                                     static_cast<double>(settings.MaxCheckIntervalInSeconds_WithConnection)));
        if (backOff < s->MaxExpBackOff) s->ExpBackOff.store(backOff + 1);
        SetInternetAvailable(s, true);
    } else {
        // Offline checks keep a fixed interval. Resetting the multiplier makes the first check
        // after coming back online follow at the minimum interval.
        next = AddSeconds(now, settings.CheckIntervalInSeconds_NoConnection);
        s->ExpBackOff.store(1);
        SetInternetAvailable(s, false);
    }
    FinishCheck(s);
    co_return next;
}

// The loop of the process: a check whenever one is due and the application runs, a tick every
// CheckInternetTaskDelayInSeconds. A failing check is logged and the loop goes on, so that
// availability and requested checks never freeze.
plat::async::Task<> PollNetworkReachability(StatePtr s) {
    const plat::async::CancellationToken token = s->Cancellation.token();
    // Whole milliseconds; at least one, so that a tiny setting cannot spin the pool.
    const double periodMs = std::floor(static_cast<double>(s->Settings.CheckInternetTaskDelayInSeconds) * 1000.0);
    // 0.5 s gives 500 ms, while 0.0004 s floors to 0 and is raised to 1. The upper bound, 24
    // hours, keeps the cast in range.
    const auto period = std::chrono::milliseconds(static_cast<std::int64_t>(std::clamp(periodMs, 1.0, 86'400'000.0)));
    s->SetNextCheck(s->Clock.utc_now());
    while (!token.is_cancellation_requested()) {
        // Held until after the cancellation test, so that an exception caused by a shutdown ends
        // the loop without being logged as a failed check.
        std::exception_ptr failure;
        try {
            // The due time is stored only when the check returns. After a throw the old one stays
            // in the past, so the next tick tries again.
            if (s->ShouldCheckInternet()) s->SetNextCheck(co_await PerformInternetCheck(s));
        } catch (...) {
            failure = std::current_exception();
        }
        if (token.is_cancellation_requested()) break;
        if (failure)
            s->Logger.ErrorFormat("Network check failed: {0}: {1}", plat::type_name_of(failure),
                                  plat::message_of(failure));
        try {
            co_await plat::async::delay(period, token);
        } catch (const plat::OperationCanceledException&) {
            break;
        }
    }
}

}  // namespace

NetworkConnectionListener::NetworkConnectionListener() : _state(std::make_shared<State>(CurrentClock())) {}

NetworkConnectionListener::~NetworkConnectionListener() {
    // Handlers go first, since two of them capture this and must not be called on a listener being
    // destroyed.
    Unsubscribe();
    try {
        Shutdown();
    } catch (...) {
        _state->Logger.Exception(std::current_exception());
    }
}

void NetworkConnectionListener::Initialize(std::shared_ptr<http::IHttpRequester> requester, common::Log logger) {
    const StatePtr& s = _state;
    // These tests come before any subscription, so a refused call leaves nothing to undo.
    if (s->Initialized.load()) throw plat::InvalidOperationException("Already initialized");
    if (s->ShutDown.load()) throw plat::InvalidOperationException("The network listener has been shut down.");
    if (!requester) throw plat::ArgumentNullException("requester");
    s->Logger = std::move(logger);

    AppStateCallback& appState = AppStateCallback::Create();
    _appState = plat::Handle<AppStateCallback>(appState);
    _onPaused = appState.OnAppPaused.add_listener([s](bool paused) {
        std::lock_guard lock(s->Lock);
        s->AppInPause = paused;
    });
    _onQuit = appState.OnAppQuit.add_listener([this] { Shutdown(); });
    // Nothing of this listener outlives the engine; the shared instance goes with it.
    _onDestroyed = appState.OnDestroyed.add_listener([this] {
        Shutdown();
        // Comes last because this object may not be used once the shared instance is let go.
        ReleaseInstance(*this);
    });

    s->Settings = *common::Settings::Fetch<NCListenerSettings>();
    s->Requester = std::move(requester);
    plat::async::Context* current = plat::async::Context::current();
    s->MainThread = current ? current : &plat::async::Runtime::current().main();

    try {
        // State owns the plugin, so a strong pointer in its callback would form a cycle and
        // neither would be freed.
        std::weak_ptr<State> weak = s;
        s->Plugin = std::make_unique<NCListenerPlugin>(s->Logger, [weak](NetworkStatus status) {
            if (StatePtr locked = weak.lock()) OnReceiveNetworkStatus(locked, status);
        });
    } catch (...) {
        // Undoes the subscriptions. Initialized is still false here, so Initialize can be called
        // again after the failure.
        Unsubscribe();
        if (AppStateCallback* made = _appState.try_get()) made->owner().destroy();
        _appState.reset();
        throw;
    }
    const double ratio = std::ceil(static_cast<double>(s->Settings.MaxCheckIntervalInSeconds_WithConnection) /
                                   static_cast<double>(s->Settings.MinCheckIntervalInSeconds_WithConnection));
    // The smallest multiplier that reaches the maximum: 30 / 3 gives 10, and 30 / 7 rounds up to
    // 5, where 35 s is cut to 30. A maximum below the minimum still gives 1.
    s->MaxExpBackOff = static_cast<int>(std::clamp(ratio, 1.0, static_cast<double>(INT_MAX)));
    s->Initialized = true;
    // Started last, because the loop reads the settings, the requester and the back-off limit
    // without a lock.
    plat::async::forget(plat::async::run([s] { return PollNetworkReachability(s); }));
}

plat::async::Task<bool> NetworkConnectionListener::ScheduleInternetConnectionCheck(
    plat::async::CancellationToken token) {
    const StatePtr& s = _state;
    // Happens even when the token is already canceled: the check is brought forward although this
    // caller gets a canceled answer.
    s->SetNextCheck(s->Clock.utc_now());
    if (s->Settings.UserRequestedCheckResetsSystem) s->ExpBackOff.store(1);
    if (token.is_cancellation_requested())
        return plat::async::from_exception<bool>(std::make_exception_ptr(plat::OperationCanceledException()));

    auto waiter = std::make_shared<Waiter>();
    plat::async::Task<bool> answer = waiter->Done.task();
    {
        // The test and the insertion share one hold of Gate, as closing does in TakeWaiters: a
        // waiter is either in the list that Shutdown takes or refused here, so none is stranded.
        std::lock_guard lock(s->Gate);
        if (s->Closed)
            return plat::async::from_exception<bool>(
                std::make_exception_ptr(plat::OperationCanceledException("The network listener has shut down.")));
        s->Waiters.push_back(waiter);
    }
    if (token.can_be_canceled()) {
        std::weak_ptr<State> weakState = s;
        // Weak, because the waiter stores the registration and with it this callback; a strong
        // pointer could keep the waiter alive through itself.
        std::weak_ptr<Waiter> weakWaiter = waiter;
        plat::async::Registration registration = token.on_cancel([weakState, weakWaiter] {
            const StatePtr state = weakState.lock();
            const std::shared_ptr<Waiter> w = weakWaiter.lock();
            if (!state || !w) return;
            bool removed = false;
            {
                std::lock_guard lock(state->Gate);
                const auto at = std::find(state->Waiters.begin(), state->Waiters.end(), w);
                if (at != state->Waiters.end()) {
                    state->Waiters.erase(at);
                    removed = true;
                }
            }
            // Completed outside Gate, and only if this callback removed the waiter; otherwise a
            // check or the shutdown has taken it and answers it.
            if (removed) w->Done.try_set_exception(std::make_exception_ptr(plat::OperationCanceledException()));
        });
        // The waiter may have been answered since it was inserted. Gate was free during the
        // registration because the callback takes it as well.
        std::lock_guard lock(s->Gate);
        // Still waiting: keep the registration until answered; else let it go here.
        if (std::find(s->Waiters.begin(), s->Waiters.end(), waiter) != s->Waiters.end())
            waiter->OnCancel = std::move(registration);
    }
    return answer;
}

bool NetworkConnectionListener::IsInternetAvailable() const { return _state->InternetAvailable.load(); }

NetworkStatus NetworkConnectionListener::CurrentNetworkStatus() const { return _state->Status.load(); }

bool NetworkConnectionListener::HasFetchedServerTime() const { return _state->ServerTime.HasFetchedServerTime(); }

plat::DateTime NetworkConnectionListener::ServerTime() const { return _state->ServerTime.ServerTime(); }

bool NetworkConnectionListener::IsInitialized() const { return _state->Initialized.load(); }

plat::EngineEvent<NetworkStatus>& NetworkConnectionListener::NetworkStatusChanged() {
    return _state->NetworkStatusChanged;
}

plat::EngineEvent<bool>& NetworkConnectionListener::InternetAvailabilityChanged() {
    return _state->InternetAvailabilityChanged;
}

void NetworkConnectionListener::Shutdown() {
    const StatePtr& s = _state;
    // Quitting, the engine's end and the destructor can each arrive here; only the first call gets
    // past this line.
    if (s->ShutDown.exchange(true)) return;
    s->ServerTime.OnShutdown();
    try {
        // A helper that fails to stop must not leave the loop running or requests unanswered, so
        // its failure is logged and the shutdown goes on.
        if (s->Plugin) s->Plugin->ShutDown();
    } catch (...) {
        s->Logger.Exception(std::current_exception());
    }
    s->Cancellation.cancel();
    for (const auto& waiter : s->TakeWaiters(true)) {
        waiter->OnCancel.dispose();
        waiter->Done.try_set_exception(
            std::make_exception_ptr(plat::OperationCanceledException("The network listener has shut down.")));
    }
}

void NetworkConnectionListener::Unsubscribe() {
    // The application-state object may be gone before the listener; the handle then gives null and
    // there is nothing to unsubscribe from.
    if (AppStateCallback* appState = _appState.try_get()) {
        appState->OnAppPaused.remove_listener(_onPaused);
        appState->OnAppQuit.remove_listener(_onQuit);
        appState->OnDestroyed.remove_listener(_onDestroyed);
    }
    _onPaused = _onQuit = _onDestroyed = 0;
}

}  // namespace zarn::network::connection
