#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/native/native_class.hpp"

namespace plat {
class Engine;
}

namespace plat::native {

struct AdvertisingIdCore;

// The maker's advertising-id helper, simulated, for tests: the game never registers it. An
// instance is made with no arguments; its RequestAdvertisingIdentifierAsync(context, callback)
// takes the application context (EnginePlayerClass::kContextClass) and a proxy of
// kCallbackInterface and answers once, on a helper thread of its own, through the proxy's
// OnResult(advertisingId, trackingEnabled, errorMsg) with the answer set here.
class AdvertisingIdHelperSim final : public NativeClass {
public:
    static constexpr std::string_view kClassName = "com.zarn.ads.AdvertisingIdHelper";
    static constexpr std::string_view kCallbackInterface = "com.zarn.ads.AdvertisingIdHelper$AdvertisingIdCallback";
    static constexpr std::string_view kCallbackMethod = "OnResult";

    struct Answer {
        std::string AdvertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d";
        bool TrackingEnabled = true;
        std::string ErrorMsg;
    };

    // Registers the helper on the engine's native runtime (replacing one registered before); the
    // controls live as long as the engine.
    static AdvertisingIdHelperSim& install(Engine& engine);
    static AdvertisingIdHelperSim* find(Engine& engine);

    AdvertisingIdHelperSim();
    // Waits for the answers still on their way.
    ~AdvertisingIdHelperSim() override;

    JavaValue call_static(std::string_view method, const JavaArgs& args) override;
    JavaObjectRef construct(const JavaArgs& args) override;

    // For the requests made from now on.
    void set_answer(Answer answer);
    // Until every request made so far has been answered; false when that took longer.
    bool wait_answered(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    int instances_created() const;
    int requests() const;

private:
    std::shared_ptr<AdvertisingIdCore> core_;
};

}  // namespace plat::native
