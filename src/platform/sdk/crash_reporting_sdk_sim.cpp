/*
 * Answers dependency checks and push-token requests as tests have scripted them, and counts what
 * was asked. The script_ methods store a script under mu_; check_and_fix_dependencies and
 * push_token copy it out under the same lock and pass it by value to a free coroutine that does
 * the waiting. Changing a script therefore affects later requests, not those already under way.
 * The remaining calls act at once and leave a count or a history behind.
 */
#include "platform/sdk/crash_reporting_sdk_sim.hpp"

#include <limits>
#include <memory>
#include <utility>

#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/engine.hpp"

namespace plat::sdk {

namespace {

// As long as the engine lives: its frame waits end canceled when it goes.
async::Task<> Never() { return async::delay_frames(std::numeric_limits<int>::max()); }

// Free coroutines taking copies: the sim goes after the runtime, so nothing here may touch it
// once suspended.
async::Task<DependencyStatus> CompleteCheck(DependencyStatus result, std::optional<int> frames) {
    // No frame count means never, while 0 skips both waits and completes without suspending. The
    // default script of 1 waits one frame.
    if (!frames) co_await Never();
    else if (*frames > 0) co_await async::delay_frames(*frames);
    co_return result;
}

async::Task<std::string> DeliverToken(bool fails, bool never, std::string text, Duration delay) {
    // The order matters: a request scripted never to arrive waits here first, so neither the delay
    // nor the failure is reached.
    if (never) co_await Never();
    if (delay > Duration::zero()) co_await async::delay(delay);
    // Thrown inside the coroutine, so the failure belongs to the task and not to the call of
    // push_token.
    if (fails) throw Exception(std::move(text));
    co_return text;
}

}  // namespace

CrashReportingSdkSim& CrashReportingSdkSim::of(Engine& engine) {
    if (CrashReportingSdkSim* sim = engine.module<CrashReportingSdkSim>()) return *sim;
    return engine.add_module(std::make_unique<CrashReportingSdkSim>());
}

CrashReportingSdkSim::CrashReportingSdkSim()
    : app_{"[DEFAULT]", "1:204816385672:android:7c1e5a93d04b6f28", "dasher-sim"} {}

// Not a coroutine itself: the count goes up and the script is copied when it is called, whether or
// not the task is awaited. As a coroutine it would need the sim to outlive its waits.
async::Task<DependencyStatus> CrashReportingSdkSim::check_and_fix_dependencies() {
    CheckScript script;
    {
        std::lock_guard lock(mu_);
        ++checks_;
        script = check_;
    }
    return CompleteCheck(script.result, script.after_frames);
}

const SdkApp& CrashReportingSdkSim::default_app() {
    std::lock_guard lock(mu_);
    // Only the first call counts as a creation, so apps_created() is 0 or 1 however often the game
    // asks.
    if (!app_created_) {
        app_created_ = true;
        ++apps_created_;
    }
    return app_;
}

void CrashReportingSdkSim::set_crash_collection_enabled(bool enabled) {
    std::lock_guard lock(mu_);
    // Repeated values are kept too: enabling twice leaves two entries of true.
    collection_changes_.push_back(enabled);
    collection_enabled_ = enabled;
}

async::Task<std::string> CrashReportingSdkSim::push_token() {
    TokenScript script;
    {
        std::lock_guard lock(mu_);
        ++token_requests_;
        script = token_;
    }
    // Moving the text is fine because script is a local copy; token_ keeps its own for the next
    // request.
    return DeliverToken(script.kind == TokenScript::Kind::Failure, script.kind == TokenScript::Kind::Never,
                        std::move(script.text), script.delay);
}

void CrashReportingSdkSim::script_check(DependencyStatus result, int after_frames) {
    // Rejected before the lock and the assignment, so a bad count leaves the previous script in
    // force.
    if (after_frames < 0) throw ArgumentOutOfRangeException("after_frames", "A check cannot end before it starts.");
    std::lock_guard lock(mu_);
    check_ = {result, after_frames};
}

void CrashReportingSdkSim::script_check_never() {
    std::lock_guard lock(mu_);
    // Only the wait is replaced. The stored result stays but goes unused until script_check sets
    // both again.
    check_.after_frames = std::nullopt;
}

// Does not touch app_created_, so replacing the data of an instance already created does not count
// as another creation.
void CrashReportingSdkSim::script_app(SdkApp app) {
    std::lock_guard lock(mu_);
    app_ = std::move(app);
}

void CrashReportingSdkSim::script_push_token(std::string token, Duration delay) {
    std::lock_guard lock(mu_);
    token_ = {TokenScript::Kind::Token, std::move(token), delay};
}

void CrashReportingSdkSim::script_push_token_failure(std::string message) {
    std::lock_guard lock(mu_);
    // With a zero delay the request fails without waiting first.
    token_ = {TokenScript::Kind::Failure, std::move(message), Duration::zero()};
}

void CrashReportingSdkSim::script_push_token_never() {
    std::lock_guard lock(mu_);
    token_ = {TokenScript::Kind::Never, {}, Duration::zero()};
}

int CrashReportingSdkSim::checks_started() const {
    std::lock_guard lock(mu_);
    return checks_;
}

int CrashReportingSdkSim::apps_created() const {
    std::lock_guard lock(mu_);
    return apps_created_;
}

std::vector<bool> CrashReportingSdkSim::crash_collection_changes() const {
    std::lock_guard lock(mu_);
    return collection_changes_;
}

bool CrashReportingSdkSim::crash_collection_enabled() const {
    std::lock_guard lock(mu_);
    return collection_enabled_;
}

int CrashReportingSdkSim::push_token_requests() const {
    std::lock_guard lock(mu_);
    return token_requests_;
}

}  // namespace plat::sdk
