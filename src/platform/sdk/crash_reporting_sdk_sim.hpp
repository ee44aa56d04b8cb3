#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/task.hpp"
#include "platform/base/time.hpp"
#include "platform/engine/module.hpp"
#include "platform/sdk/dependency_status.hpp"

namespace plat {
class Engine;
}

namespace plat::sdk {

// The SDK's default application instance: its name and its options' two ids.
struct SdkApp {
    std::string name;
    std::string app_id;
    std::string project_id;

    friend bool operator==(const SdkApp&, const SdkApp&) = default;
};

// The crash-reporting and messaging SDK, simulated, one per engine, with the controls tests
// script it by and a record of what the game asked of it. By default its dependency check
// completes Available one frame after it was started, the push token arrives at once, and
// crash collection is off. Main thread only, like the SDK's own calls; the records may be read
// from any thread.
class CrashReportingSdkSim final : public EngineModule {
public:
    static constexpr std::string_view kSdkName = "CrashReportingSdk";

    // The engine's sim, added with the defaults on first use.
    static CrashReportingSdkSim& of(Engine& engine);

    CrashReportingSdkSim();

    // ---- what the game calls

    // Checks (and would fix) the device's dependencies; completes as scripted. A check that
    // never completes ends canceled with the engine.
    async::Task<DependencyStatus> check_and_fix_dependencies();
    // Creates the default instance on the first call.
    const SdkApp& default_app();
    void set_crash_collection_enabled(bool enabled);
    // The messaging registration token, as scripted.
    async::Task<std::string> push_token();

    // ---- scripting; each applies to the calls made after it

    // The check's result, after_frames frames after it was started (0: at once).
    void script_check(DependencyStatus result, int after_frames = 0);
    // The check never completes.
    void script_check_never();
    void script_app(SdkApp app);
    // The token after delay (of the engine's clock; 0: at once).
    void script_push_token(std::string token, Duration delay = Duration::zero());
    // The token request fails with an Exception carrying the message.
    void script_push_token_failure(std::string message);
    // The token never arrives (ends canceled with the engine).
    void script_push_token_never();

    // ---- records

    int checks_started() const;
    int apps_created() const;
    // Every call of set_crash_collection_enabled, in order.
    std::vector<bool> crash_collection_changes() const;
    bool crash_collection_enabled() const;
    int push_token_requests() const;

private:
    struct CheckScript {
        DependencyStatus result = DependencyStatus::Available;
        std::optional<int> after_frames = 1;  // none: never
    };
    struct TokenScript {
        enum class Kind { Token, Failure, Never } kind = Kind::Token;
        std::string text = "sim-push-token";
        Duration delay = Duration::zero();
    };

    mutable std::mutex mu_;
    CheckScript check_;
    TokenScript token_;
    SdkApp app_;
    bool app_created_ = false;
    int checks_ = 0;
    int apps_created_ = 0;
    std::vector<bool> collection_changes_;
    bool collection_enabled_ = false;
    int token_requests_ = 0;
};

}  // namespace plat::sdk
