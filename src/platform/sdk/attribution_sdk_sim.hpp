#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/module.hpp"
#include "platform/engine/object.hpp"
#include "platform/sdk/attribution_ad_data.hpp"
#include "platform/sdk/attribution_sdk_call.hpp"
#include "platform/sdk/attribution_sdk_host.hpp"
#include "platform/sdk/conversion_value_receiver.hpp"

namespace plat {
class Engine;
}

namespace plat::sdk {

// The install-attribution SDK, simulated, one per engine: the operations the game calls, and a
// record for tests of how it was started and of every call with what it passed, the thread and
// the frame. The SDK may only be used on the thread that started it (an AttributionSdkHost's
// activation); a call from another thread is recorded as such, which tests treat as a failure.
// Its operations may be called from any thread; with logging on it writes what it does to the
// console, never the key or the secret.
class AttributionSdkSim final : public EngineModule {
public:
    static constexpr std::string_view kSdkName = "AttributionSdk";

    // The engine's sim, added on first use.
    static AttributionSdkSim& of(Engine& engine);

    // ---- what the game calls

    void set_custom_user_id(std::string user_id);
    void resume_all_tracking();
    void stop_all_tracking();
    // Registers the app for the store's ad-network attribution.
    void register_for_ad_network_attribution();
    std::optional<std::int32_t> conversion_value();
    // The receiver of conversion-value updates; replaces the previous one.
    void set_conversion_value_receiver(ConversionValueReceiver& receiver);
    void set_push_device_token(std::string token);
    void event(std::string name, AttributionAttributes attributes);
    void revenue(std::string currency, double amount);
    void custom_revenue(std::string event_name, std::string currency, double amount);
    void custom_revenue(std::string event_name, std::string currency, double amount, AttributionProduct product);
    void ad_revenue(AttributionAdData data);

    // The host's activation: starts the SDK on this thread with its settings.
    void start(const AttributionSdkSettings& settings);

    // ---- scripting

    // The value conversion_value() reads (none by default).
    void script_conversion_value(std::optional<std::int32_t> value);
    // A new value as the attribution service would send it: stored, then handed to the receiver
    // (if one is registered and alive). Main thread only (InvalidOperationException).
    void update_conversion_value(std::int32_t value);

    // ---- records

    int starts() const;
    // The settings of the last start; none before one.
    std::optional<AttributionSdkSettings> settings() const;
    std::thread::id start_thread() const;
    std::int64_t start_frame() const;
    std::optional<std::string> custom_user_id() const;
    // True from a stop_all_tracking until the next resume_all_tracking.
    bool tracking_stopped() const;
    bool has_conversion_value_receiver() const;
    // Every call, in order.
    std::vector<AttributionSdkCall> calls() const;
    std::vector<AttributionSdkCall> calls(AttributionSdkOp op) const;
    // The calls made off the thread that started the SDK (before the start: off the main thread).
    std::vector<AttributionSdkCall> off_thread_calls() const;

    void on_phase(Phase phase, Engine& engine) override;

private:
    void record(AttributionSdkCall call);
    void log(std::string_view text) const;

    mutable std::mutex mu_;
    std::atomic<std::int64_t> frame_{0};
    int starts_ = 0;
    std::optional<AttributionSdkSettings> settings_;
    std::thread::id start_thread_;
    std::int64_t start_frame_ = 0;
    std::optional<std::string> user_id_;
    bool tracking_stopped_ = false;
    std::optional<std::int32_t> conversion_value_;
    Handle<ConversionValueReceiver> receiver_;
    std::vector<AttributionSdkCall> calls_;
};

}  // namespace plat::sdk
