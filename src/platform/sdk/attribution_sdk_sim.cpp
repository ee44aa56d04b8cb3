/*
 * Records what the game asks of the install-attribution SDK instead of sending it anywhere. The
 * game-facing operations build an AttributionSdkCall, update state where there is any, and hand
 * the call to record, which stamps it with thread and frame and appends it to calls_. start stores
 * the settings and the thread that later calls are compared with, while on_phase supplies the
 * frame number. State other than the atomic frame_ is guarded by mu_; since record and log lock
 * that non-recursive mutex themselves, they are called only with it released.
 */
#include "platform/sdk/attribution_sdk_sim.hpp"

#include <memory>
#include <utility>

#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/sys/threads.hpp"

namespace plat::sdk {

namespace {

// Fills in only what the caller knows; thread, frame, started and on_start_thread are left for
// record to set.
AttributionSdkCall Call(AttributionSdkOp op, std::string text = {}) {
    AttributionSdkCall call;
    call.op = op;
    call.text = std::move(text);
    return call;
}

AttributionSdkCall Revenue(AttributionSdkOp op, std::string event_name, std::string currency, double amount) {
    AttributionSdkCall call = Call(op, std::move(event_name));
    call.currency = std::move(currency);
    call.amount = amount;
    return call;
}

}  // namespace

AttributionSdkSim& AttributionSdkSim::of(Engine& engine) {
    if (AttributionSdkSim* sim = engine.module<AttributionSdkSim>()) return *sim;
    return engine.add_module(std::make_unique<AttributionSdkSim>());
}

void AttributionSdkSim::set_custom_user_id(std::string user_id) {
    // The call takes a copy of user_id here because the original is moved into user_id_ below.
    AttributionSdkCall call = Call(AttributionSdkOp::SetCustomUserId, user_id);
    {
        std::lock_guard lock(mu_);
        user_id_ = std::move(user_id);
    }
    record(std::move(call));
}

void AttributionSdkSim::resume_all_tracking() {
    {
        std::lock_guard lock(mu_);
        tracking_stopped_ = false;
    }
    record(Call(AttributionSdkOp::ResumeAllTracking));
}

void AttributionSdkSim::stop_all_tracking() {
    {
        std::lock_guard lock(mu_);
        tracking_stopped_ = true;
    }
    record(Call(AttributionSdkOp::StopAllTracking));
}

void AttributionSdkSim::register_for_ad_network_attribution() {
    record(Call(AttributionSdkOp::RegisterForAdNetworkAttribution));
}

// The read is itself recorded, so it shows up in calls(). record comes before the lock because it
// takes mu_ itself.
std::optional<std::int32_t> AttributionSdkSim::conversion_value() {
    record(Call(AttributionSdkOp::ReadConversionValue));
    std::lock_guard lock(mu_);
    return conversion_value_;
}

void AttributionSdkSim::set_conversion_value_receiver(ConversionValueReceiver& receiver) {
    {
        std::lock_guard lock(mu_);
        receiver_ = Handle<ConversionValueReceiver>(receiver);
    }
    record(Call(AttributionSdkOp::SetConversionValueReceiver));
}

void AttributionSdkSim::set_push_device_token(std::string token) {
    record(Call(AttributionSdkOp::SetPushDeviceToken, std::move(token)));
}

void AttributionSdkSim::event(std::string name, AttributionAttributes attributes) {
    AttributionSdkCall call = Call(AttributionSdkOp::Event, std::move(name));
    call.attributes = std::move(attributes);
    record(std::move(call));
}

void AttributionSdkSim::revenue(std::string currency, double amount) {
    // Plain revenue has no event name, and record adds no text to the log line for this operation.
    record(Revenue(AttributionSdkOp::Revenue, {}, std::move(currency), amount));
}

void AttributionSdkSim::custom_revenue(std::string event_name, std::string currency, double amount) {
    record(Revenue(AttributionSdkOp::CustomRevenue, std::move(event_name), std::move(currency), amount));
}

void AttributionSdkSim::custom_revenue(std::string event_name, std::string currency, double amount,
                                       AttributionProduct product) {
    AttributionSdkCall call =
        Revenue(AttributionSdkOp::CustomRevenueWithProduct, std::move(event_name), std::move(currency), amount);
    call.product = std::move(product);
    record(std::move(call));
}

void AttributionSdkSim::ad_revenue(AttributionAdData data) {
    AttributionSdkCall call = Call(AttributionSdkOp::AdRevenue);
    call.ad = std::move(data);
    record(std::move(call));
}

// Makes no entry in calls_; a start shows only in starts_ and the fields set with it. A second
// start replaces the settings, thread and frame of the first, and later calls are compared with
// the new thread.
void AttributionSdkSim::start(const AttributionSdkSettings& settings) {
    {
        std::lock_guard lock(mu_);
        ++starts_;
        settings_ = settings;
        start_thread_ = std::this_thread::get_id();
        start_frame_ = frame_.load(std::memory_order_relaxed);
    }
    // Logged after settings_ is stored, so the logging flag of this very start decides whether the
    // line appears.
    log(format(Culture::invariant(), "started, session time-out {0} s", settings.session_timeout_seconds));
}

// Only changes what conversion_value() returns; unlike update_conversion_value, it does not notify
// the receiver.
void AttributionSdkSim::script_conversion_value(std::optional<std::int32_t> value) {
    std::lock_guard lock(mu_);
    conversion_value_ = value;
}

void AttributionSdkSim::update_conversion_value(std::int32_t value) {
    // Checked before anything is stored, so a call from another thread throws and leaves
    // conversion_value_ as it was.
    if (!sys::MainThread::is_current())
        throw InvalidOperationException("The attribution SDK sends conversion values on the main thread only.");
    Handle<ConversionValueReceiver> receiver;
    {
        std::lock_guard lock(mu_);
        conversion_value_ = value;
        // The handle is copied out so that the callback runs without mu_. A receiver that calls
        // back into the sim, for example conversion_value(), would otherwise deadlock. It already
        // finds the new value there.
        receiver = receiver_;
    }
    if (receiver) receiver.get().on_conversion_value_updated(value);
}

int AttributionSdkSim::starts() const {
    std::lock_guard lock(mu_);
    return starts_;
}

std::optional<AttributionSdkSettings> AttributionSdkSim::settings() const {
    std::lock_guard lock(mu_);
    return settings_;
}

// Before the first start this is a default-constructed id, which matches no running thread.
std::thread::id AttributionSdkSim::start_thread() const {
    std::lock_guard lock(mu_);
    return start_thread_;
}

std::int64_t AttributionSdkSim::start_frame() const {
    std::lock_guard lock(mu_);
    return start_frame_;
}

std::optional<std::string> AttributionSdkSim::custom_user_id() const {
    std::lock_guard lock(mu_);
    return user_id_;
}

bool AttributionSdkSim::tracking_stopped() const {
    std::lock_guard lock(mu_);
    return tracking_stopped_;
}

bool AttributionSdkSim::has_conversion_value_receiver() const {
    std::lock_guard lock(mu_);
    return static_cast<bool>(receiver_);
}

std::vector<AttributionSdkCall> AttributionSdkSim::calls() const {
    std::lock_guard lock(mu_);
    return calls_;
}

// Returns copies in the order they were recorded, so the result does not change as further calls
// come in.
std::vector<AttributionSdkCall> AttributionSdkSim::calls(AttributionSdkOp op) const {
    std::lock_guard lock(mu_);
    std::vector<AttributionSdkCall> out;
    for (const AttributionSdkCall& c : calls_)
        if (c.op == op) out.push_back(c);
    return out;
}

// Relies on the flag that record fixed at the time of each call; a later start on another thread
// does not reclassify earlier calls.
std::vector<AttributionSdkCall> AttributionSdkSim::off_thread_calls() const {
    std::lock_guard lock(mu_);
    std::vector<AttributionSdkCall> out;
    for (const AttributionSdkCall& c : calls_)
        if (!c.on_start_thread) out.push_back(c);
    return out;
}

void AttributionSdkSim::on_phase(Phase phase, Engine& engine) {
    // Calls from other threads read frame_ without the lock, hence the atomic. Relaxed order is
    // enough because no other data is published through it. Until the first BeginFrame, calls are
    // stamped with frame 0.
    if (phase == Phase::BeginFrame) frame_.store(engine.time().frame_count, std::memory_order_relaxed);
}

void AttributionSdkSim::record(AttributionSdkCall call) {
    // Taken first, on the calling thread, since the thread and frame are those of the caller.
    call.thread = std::this_thread::get_id();
    call.frame = frame_.load(std::memory_order_relaxed);
    {
        std::lock_guard lock(mu_);
        call.started = starts_ > 0;
        // Before a start there is no SDK thread yet, so the main thread is the yardstick. For
        // example, a call from a worker thread with starts_ at 0 gets started false and
        // on_start_thread false; after a start on that same worker, its next call gets true for
        // both.
        call.on_start_thread = call.thread == (call.started ? start_thread_ : sys::MainThread::id());
    }
    // Names only: what the game passes may carry the player's data.
    std::string line(enum_name(call.op));
    // In these three operations text holds an event name. For others it can be a user id or a push
    // token, so a new operation should be added here only if its text may be logged.
    if (call.op == AttributionSdkOp::Event || call.op == AttributionSdkOp::CustomRevenue ||
        call.op == AttributionSdkOp::CustomRevenueWithProduct)
        line += " " + call.text;
    if (!call.on_start_thread) line += " (called off the SDK's thread)";
    log(line);
    // Locked a second time because log above needed mu_ free.
    std::lock_guard lock(mu_);
    calls_.push_back(std::move(call));
}

void AttributionSdkSim::log(std::string_view text) const {
    {
        std::lock_guard lock(mu_);
        // Nothing is written before the first start, since the logging flag comes with its
        // settings. Calls made until then are still recorded.
        if (!settings_ || !settings_->logging) return;
    }
    ConsoleSink::instance().write(LogSeverity::Log, kSdkName, text);
}

}  // namespace plat::sdk
