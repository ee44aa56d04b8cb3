#pragma once

#include <functional>
#include <utility>

namespace zarn::tubeway2 {

// Calls its callback once when the component goes away.
struct EntityDestroyedEventComponent {
    std::function<void()> Callback;

    void AutoReset() {
        // Cleared before the call, so a callback that reaches this component again is not rerun.
        if (auto callback = std::exchange(Callback, nullptr)) callback();
    }
};

}  // namespace zarn::tubeway2
