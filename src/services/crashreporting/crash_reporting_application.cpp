/*
 * Starts the crash-reporting SDK's dependency check once per engine and runs callbacks when it has
 * finished. Init launches the check, AwaitCheck waits for it, and OnComplete publishes the status
 * and runs the queued callbacks. Callbacks added later run at once in the caller. The fields of
 * the shared state are read and written under its lock, and callbacks run outside it.
 */
#include "services/crashreporting/crash_reporting_application.hpp"

#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "core/engine/engine_scoped.hpp"
#include "core/log/logs.hpp"
#include "platform/async/task.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sdk/crash_reporting_sdk_sim.hpp"

namespace zarn::tubeway2 {

using plat::sdk::DependencyStatus;

struct CrashReportingApplication::State {
    std::mutex Lock;
    bool Started = false;
    // True once the check has finished, whatever its result; whether the SDK can be used is told
    // by SdkStatus.
    bool Initialized = false;
    // Also the value before the check ends, so it means a real result only when Initialized is
    // true.
    DependencyStatus SdkStatus = DependencyStatus::UnavailableDisabled;
    std::vector<Callback> Callbacks;

    void OnComplete(DependencyStatus status);
};

namespace {

std::shared_ptr<CrashReportingApplication::State> Current() {
    return common::EngineScoped<CrashReportingApplication::State>::Current();
}

// Keeps one throwing callback from stopping those queued after it.
void RunLogged(const CrashReportingApplication::Callback& callback, DependencyStatus status) {
    try {
        callback(status);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        common::Logs::Default().ErrorFormat("A crash-reporting callback failed: {0}: {1}", plat::type_name_of(failure),
                                            plat::message_of(failure));
    }
}

// Holds the state weakly, so a check still running does not keep it alive; if it is gone by then,
// the status is dropped.
plat::async::Task<> AwaitCheck(std::weak_ptr<CrashReportingApplication::State> state,
                               plat::async::Task<DependencyStatus> check) {
    DependencyStatus status;
    try {
        status = co_await std::move(check);
    } catch (const plat::OperationCanceledException&) {
        co_return;  // the engine went first
    }
    if (const auto self = state.lock()) self->OnComplete(status);
}

}  // namespace

void CrashReportingApplication::State::OnComplete(DependencyStatus status) {
    {
        std::lock_guard lock(Lock);
        SdkStatus = status;
    }
    // Done before Initialized is set and the callbacks run, so they start after the default app
    // was requested.
    if (status == DependencyStatus::Available)
        (void)plat::sdk::CrashReportingSdkSim::of(plat::Engine::current()).default_app();
    std::vector<Callback> taken;
    {
        std::lock_guard lock(Lock);
        // Setting the flag and taking the list under one lock loses no callback: one added before
        // is in the list, one added after sees the flag and runs directly.
        Initialized = true;
        taken = std::exchange(Callbacks, {});
    }
    // Outside the lock: a callback may add another, which then runs at once.
    for (const Callback& callback : taken) RunLogged(callback, status);
}

void CrashReportingApplication::Init() {
    plat::Engine& engine = plat::Engine::current();
    const auto state = Current();
    {
        std::lock_guard lock(state->Lock);
        // A second Init returns here, so the check is not started twice.
        if (state->Started) return;
        state->Started = true;
        state->SdkStatus = DependencyStatus::UnavailableDisabled;
    }
    plat::sdk::CrashReportingSdkSim& sdk = plat::sdk::CrashReportingSdkSim::of(engine);
    plat::async::forget(AwaitCheck(state, sdk.check_and_fix_dependencies()));
}

void CrashReportingApplication::AddExecuteAfterInit(Callback callback) {
    if (!callback) return;
    const auto state = Current();
    DependencyStatus status;
    {
        std::lock_guard lock(state->Lock);
        if (!state->Initialized) {
            state->Callbacks.push_back(std::move(callback));
            return;
        }
        status = state->SdkStatus;
    }
    // Called without the lock, which the callback may need for SdkStatus or for adding another.
    // Unlike a queued one, its exception reaches the caller.
    callback(status);
}

void CrashReportingApplication::RemoveExecuteAfterInit(const Callback&) {}

DependencyStatus CrashReportingApplication::SdkStatus() {
    const auto state = Current();
    std::lock_guard lock(state->Lock);
    return state->SdkStatus;
}

bool CrashReportingApplication::Initialized() {
    const auto state = Current();
    std::lock_guard lock(state->Lock);
    return state->Initialized;
}

}  // namespace zarn::tubeway2
