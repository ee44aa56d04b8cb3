#pragma once

#include <atomic>
#include <string_view>

#include "platform/engine/module.hpp"

namespace plat {
class Engine;
}

namespace plat::native {

// The operating system's app-tracking permission prompt, simulated. Android has none: the game
// answers "not supported" (kNotSupported) itself and makes no native call there, so
// native_calls() stays 0. Where the prompt exists, request() stands for the native call, and the
// answer comes back as native code delivers it, through the game's tracking plugin's entry
// points (a test plays native code).
class TrackingAuthorization final : public EngineModule {
public:
    static constexpr int kNotSupported = 99999;
    // The platform whose devices show the prompt.
    static constexpr std::string_view kPromptPlatform = "iOS";

    // The engine's, added on first use with the prompt of the engine's platform (on the main
    // thread, as every engine module).
    static TrackingAuthorization& of(Engine& engine);
    // For tests that play a device of the other kind: the engine's, with or without the prompt.
    static TrackingAuthorization& install(Engine& engine, bool has_prompt);

    explicit TrackingAuthorization(bool has_prompt) : has_prompt_(has_prompt) {}

    bool has_prompt() const noexcept { return has_prompt_.load(std::memory_order_relaxed); }
    // Asks the system to show its prompt; counted. Any thread.
    void request() noexcept { native_calls_.fetch_add(1, std::memory_order_relaxed); }
    int native_calls() const noexcept { return native_calls_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> has_prompt_;
    std::atomic<int> native_calls_{0};
};

}  // namespace plat::native
