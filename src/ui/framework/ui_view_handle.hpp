#pragma once

#include <cstdint>
#include <string>

namespace zarn::tubeway2 {

// Names a UI layer: its registry key, the name of its container object and its stacking
// weight (a larger weight draws above a smaller one).
struct UIViewHandle {
    std::int32_t ID = 0;
    std::string Name;
    std::int32_t Weight = 0;

    // A handle with the next id of a process-wide counter that starts at 1. The game's table
    // (Views) takes its ids first, so they are 1 to 6.
    static UIViewHandle Make(std::string name, std::int32_t weight);
};

// The game's layers, built on first use in this order.
struct Views {
    static const UIViewHandle& Default();       // "default", 0
    static const UIViewHandle& DefaultPlus1();  // "default+1", 1
    static const UIViewHandle& Debug();         // "debug", 1000
    static const UIViewHandle& Popup();         // "popup", 1500
    static const UIViewHandle& ErrorPopup();    // "error-popup", 1600
    static const UIViewHandle& Transition();    // "transition", 2000
};

}  // namespace zarn::tubeway2
