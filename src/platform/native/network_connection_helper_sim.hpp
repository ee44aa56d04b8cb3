#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/native/native_class.hpp"

namespace plat {
class Engine;
}

namespace plat::native {

class NetworkHelperInstance;

// The device's network connection helper, simulated, with the controls tests and the headless
// game script it by. Static CreateInstance(callback) takes a proxy of kCallbackInterface and
// returns a helper instance; the instance reports network statuses (ints: -1 none yet,
// 0 no connection, 1 Wi-Fi, 2 mobile data) through the callback's OnReceivedNetworkStatus(int)
// on a thread of its own, until its ShutDown(). By default it reports nothing.
class NetworkConnectionHelperSim final : public NativeClass {
public:
    static constexpr std::string_view kClassName = "com.zarn.utility.network.NetworkConnectionHelper";
    static constexpr std::string_view kCallbackInterface =
        "com.zarn.utility.network.NetworkConnectionHelper$NetworkStatusCallback";
    static constexpr std::string_view kCallbackMethod = "OnReceivedNetworkStatus";

    // Registers the helper on the engine's native runtime (replacing one registered before);
    // the controls live as long as the engine.
    static NetworkConnectionHelperSim& install(Engine& engine);
    // The helper installed on the engine, or null.
    static NetworkConnectionHelperSim* find(Engine& engine);

    NetworkConnectionHelperSim();
    // Shuts down the instances still running.
    ~NetworkConnectionHelperSim() override;

    JavaValue call_static(std::string_view method, const JavaArgs& args) override;

    // Reported once by each new instance, on its thread, before CreateInstance returns (so the
    // game's first check already sees it). Empty: nothing.
    void set_initial_status(std::optional<int> status);
    // Queues a report for every running instance; false when none runs (none created yet, or
    // all shut down).
    bool report(int status);
    // Waits until every queued report has been delivered; false when that took longer.
    bool wait_delivered(std::chrono::milliseconds timeout = std::chrono::seconds(5));

    int instances_created() const;
    bool is_running() const;

private:
    mutable std::mutex mu_;
    std::optional<int> initial_status_;
    std::vector<std::shared_ptr<NetworkHelperInstance>> instances_;
    int created_ = 0;
};

}  // namespace plat::native
